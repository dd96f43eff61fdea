#pragma once

#include <functional>

#include "Engine/Text.h"

/// Receives a native SDK's answer, which may be null.
using ResultCallback = std::function<void(const Engine::Text&)>;
