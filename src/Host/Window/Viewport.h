#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Ui/Screen.h"

namespace Host {

/// The engine's screen as large as it fits into a window, and centred.
class Viewport {
    using Vector2 = Engine::Vector2;

public:
    Viewport(int width, int height) {
        const Vector2 window{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
        scale = std::min(window.x / Engine::Screen::kSize.x, window.y / Engine::Screen::kSize.y);
        origin = (window - Engine::Screen::kSize * Vector2{scale, scale}) * Vector2{0.5f, 0.5f};
    }

    int ToPixels(float length) const { return Round(length * scale); }

    SDL_Rect ToPixels(const Engine::Rect& rect) const {
        const Vector2 first = origin + rect.origin * Vector2{scale, scale};
        const Vector2 last = first + rect.size * Vector2{scale, scale};
        return {Round(first.x), Round(first.y), Round(last.x) - Round(first.x), Round(last.y) - Round(first.y)};
    }

    Vector2 ToScreen(int x, int y) const {
        return (Vector2{static_cast<float>(x), static_cast<float>(y)} - origin) * Vector2{1 / scale, 1 / scale};
    }

private:
    // The game may put a widget anywhere at all, NaN included.
    static int Round(float value) { return static_cast<int>(std::lround(std::fmin(std::fmax(value, -1e6f), 1e6f))); }

    Vector2 origin;
    float scale;
};

}  // namespace Host
