#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Describes a scene object by its name and the full names of its components' types.
struct ObjectTemplate {
    std::string name;
    std::vector<std::string> components;
};

}  // namespace Engine
