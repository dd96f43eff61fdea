#pragma once

#include <string_view>

#include "Engine/Object.h"

namespace Engine {

/// Base of an asset that is only data.
class DataAsset : public Object {
public:
    /// How the authoring tools offer to create an asset of a type.
    struct MenuEntry {
        std::string_view menuName;
        std::string_view fileName;
        int order;
    };
};

}  // namespace Engine
