#pragma once

#include <string_view>

#include "Engine/Assets/ObjectTemplate.h"

namespace Host {

/// Reads `{"name": "GameManager", "components": ["Game.GameManager"]}`, and throws on anything else.
Engine::ObjectTemplate ParseTemplate(std::string_view json);

}  // namespace Host
