#include "Engine/Json.h"

#include <nlohmann/json.hpp>

#include "Engine/Format.h"

namespace Engine {

std::optional<JsonObject> JsonObject::Parse(std::string_view json) {
    // The parser would take a NUL for the end of the text and accept whatever follows it.
    if (json.find('\0') != json.npos)
        return std::nullopt;
    // Parsing and freeing a document do not recurse. Copying one does, so values are only looked at.
    const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return std::nullopt;

    JsonObject object;
    for (const auto& [key, value] : document.items()) {
        auto& member = object.members[key];
        if (value.is_string())
            member.emplace(value.get<std::string>());
        else if (value.is_null())
            member.emplace(nullptr);
    }
    return object;
}

std::optional<Text> JsonObject::GetText(std::string_view key) const {
    const auto found = members.find(key);
    return found != members.end() ? found->second : Text("");
}

std::string EscapeJson(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            escaped += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            escaped += format("\\u{:04x}", static_cast<int>(c));
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace Engine
