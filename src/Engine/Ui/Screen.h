#pragma once

#include <vector>

#include "Engine/Ui/Widgets.h"

/// The scene's widgets, laid out on a portrait canvas of fixed size. A window scales it to fit.
namespace Engine::Screen {

inline constexpr Vector2 kSize{540, 960};

struct PlacedWidget {
    Ref<Widget> widget;
    Rect rect;
};

/// The widgets of active objects, from back to front.
std::vector<PlacedWidget> VisibleWidgets();

/// Runs the action of the frontmost button at `point`, if there is one.
void Click(Vector2 point);

}  // namespace Engine::Screen
