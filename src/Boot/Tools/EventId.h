#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/EnumName.h"
#include "Engine/Text.h"
#include "Engine/TypeName.h"

/// The id argument of the bus's operations: a text, or an enumeration value that stands for the text
/// "<full type name>.<value name>". It borrows a text that it is given, so it is for passing, not for keeping.
class EventId {
public:
    EventId(std::string_view text) : borrowed(text) {}
    EventId(const std::string& text) : borrowed(text) {}

    // A null text is taken for the empty one.
    EventId(const char* text) : borrowed(text ? text : "") {}
    EventId(const Engine::Text& text) : borrowed(text.Str()) {}

    template <class Enum>
    requires std::is_enum_v<Enum> EventId(Enum enumInput)
        : built(Engine::FullTypeName<Enum>() + '.' + Engine::EnumName(enumInput)) {}

    std::string_view View() const { return built ? *built : borrowed; }

private:
    std::string_view borrowed;
    std::optional<std::string> built;
};
