#include "Host/Preferences/FilePreferences.h"

#include <nlohmann/json.hpp>

#include "Engine/Failure.h"
#include "Host/System/File.h"

namespace fs = std::filesystem;

namespace Host {

FilePreferences::FilePreferences(fs::path path) : file(std::move(path)) {
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return;
    try {
        saved = values = nlohmann::json::parse(ReadFile(file)).get<Values>();
    } catch (const std::exception& error) {
        const fs::path aside = fs::path(file) += ".damaged";
        fs::rename(file, aside, ignored);
        Engine::ReportFailure({"damaged preferences were set aside as " + aside.string() + ": " + error.what()});
    }
}

Engine::Text FilePreferences::GetString(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? Engine::Text(found->second) : nullptr;
}

void FilePreferences::SetString(const std::string& key, std::string value) {
    values[key] = std::move(value);
}

void FilePreferences::Save() {
    // Every start sets the same few values again, and should not wait for the disk to learn that.
    if (values == saved)
        return;
    try {
        ReplaceFile(file, nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        saved = values;
    } catch (const std::exception& error) {
        Engine::ReportFailure({std::string("the preferences were not saved: ") + error.what()});
    }
}

}  // namespace Host
