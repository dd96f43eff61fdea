#pragma once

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
