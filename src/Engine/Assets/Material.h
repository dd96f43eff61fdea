#pragma once

#include <map>
#include <string>

#include "Engine/Object.h"

namespace Engine {

/// The values that a shader reads, by the names of its properties.
struct Material : Object {
    std::map<std::string, float> floats;
};

}  // namespace Engine
