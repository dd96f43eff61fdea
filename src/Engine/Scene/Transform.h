#pragma once

#include "Engine/Geometry.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Every scene object has exactly one.
class Transform : public Component {
public:
    Vector3 localScale{1, 1, 1};
};

}  // namespace Engine
