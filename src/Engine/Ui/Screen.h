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

/// Runs the action of the frontmost button that was pressed, unless the pointer has left it before its release.
void Click(Vector2 pressed, Vector2 released);

}  // namespace Engine::Screen
