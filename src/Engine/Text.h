#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A UTF-8 string that tells null from empty, as Java and JSON do. It is null until it is given a value.
class Text {
public:
    Text() = default;
    Text(std::nullptr_t) {}
    Text(std::string text) : value(std::move(text)) {}
    Text(std::string_view text) : value(text) {}
    Text(const char* text) {
        if (text)
            value.emplace(text);
    }

    bool IsNull() const { return !value; }
    bool IsNullOrEmpty() const { return !value || value->empty(); }

    /// The characters. Null reads as empty, which is how it prints.
    const std::string& Str() const {
        static const std::string empty;
        return value ? *value : empty;
    }

    /// This text, or `fallback` when it is null.
    Text Or(const Text& fallback) const { return value ? *this : fallback; }

    friend bool operator==(const Text&, const Text&) = default;

private:
    std::optional<std::string> value;
};

}  // namespace Engine
