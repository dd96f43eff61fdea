#pragma once

#include <optional>
#include <span>

#include "Engine/TextMap.h"

/// Reads an event's parameters as key, value, key, value. An odd count, a null key or a repeated one gives an error
/// line and nothing.
std::optional<Engine::TextMap> ReadEventParameters(std::span<const Engine::Text> strings);
