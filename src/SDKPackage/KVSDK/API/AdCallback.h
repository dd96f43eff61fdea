#pragma once

#include <functional>

#include "Engine/Text.h"

namespace Vantor {

/// Receives an ad's progress: the ad unit or placement id, and a second text that is empty on this platform.
using AdCallback = std::function<void(const Engine::Text&, const Engine::Text&)>;

}  // namespace Vantor
