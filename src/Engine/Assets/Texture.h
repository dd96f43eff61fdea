#pragma once

#include <functional>

#include "Engine/Assets/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace Engine {

/// A picture. Its pixels are worked out only if a window comes to show it.
struct Texture : Object {
    Vector2 size;
    std::function<Color(Vector2 pixel)> paint;
};

/// A rectangle of a texture.
struct Sprite {
    Ref<Texture> texture;
    Rect rect;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Engine
