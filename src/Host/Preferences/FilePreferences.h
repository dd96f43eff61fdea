#pragma once

#include <filesystem>
#include <map>

#include "Engine/Services/Preferences.h"

namespace Host {

/// Preferences in one JSON file.
class FilePreferences final : public Engine::Preferences {
public:
    /// A damaged file is reported and set aside as `<file>.damaged`, and the app starts without its values.
    explicit FilePreferences(std::filesystem::path file);

    Engine::Text GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string value) override;
    void Save() override;

private:
    using Values = std::map<std::string, std::string>;

    std::filesystem::path file;
    Values values;
    Values saved;
};

}  // namespace Host
