#pragma once

// As plain headers, so that neither the portable layers nor a game's module has a library to link on any target.
#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include "Engine/Text.h"

namespace Engine {

using fmt::format;
using fmt::join;
using fmt::runtime;

}  // namespace Engine

/// A null text prints as nothing.
template <>
struct fmt::formatter<Engine::Text> : fmt::formatter<std::string_view> {
    auto format(const Engine::Text& text, format_context& context) const {
        return formatter<std::string_view>::format(text.Str(), context);
    }
};
