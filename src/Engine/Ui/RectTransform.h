#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine {

/// A rectangle within its parent's, or within the screen. Its pivot, around which it scales, lies `anchoredPosition`
/// away from its anchor. Pivot and anchor are fractions: of its own rectangle and of its parent's.
class RectTransform : public Transform {
public:
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    /// The size before scaling.
    Vector2 sizeDelta;
};

}  // namespace Engine
