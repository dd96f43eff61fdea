#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Text.h"

namespace Engine {

/// The members of a JSON object, for readers that expect texts.
class JsonObject {
public:
    /// Nothing unless `json` is one valid JSON object. Safe on any input, however deeply it is nested.
    static std::optional<JsonObject> Parse(std::string_view json);

    bool Has(std::string_view key) const { return members.contains(key); }

    /// The string under `key`: null for a JSON null, empty for a missing key, nothing for a value of another kind.
    std::optional<Text> GetText(std::string_view key) const;

private:
    std::map<std::string, std::optional<Text>, std::less<>> members;
};

/// Escapes quotes, backslashes and control characters, and leaves every other byte as it is.
std::string EscapeJson(std::string_view text);

}  // namespace Engine
