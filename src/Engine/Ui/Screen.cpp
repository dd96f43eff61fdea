/*
 * Works out where the widgets of active objects lie on the screen and gives clicks to buttons.
 * `Place` walks down from the scene's roots, parents before children, passing rectangle and scale
 * along, and `Click` searches the list that results.
 */
#include "Engine/Ui/Screen.h"

#include "Engine/Failure.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Screen {
namespace {

void Place(const SceneObject& object, Rect rect, Vector2 scale, std::vector<PlacedWidget>& placed) {
    if (!object.IsActive())
        return;
    if (const auto transform = object.GetComponent<RectTransform>()) {
        // The offset uses the parents' scale, so the object's own scale must be applied
        // afterwards. In a parent from 0 to 1000 with anchor 0.5, offset 100 and scale 1, the
        // pivot lies at 600; a width of 200 with pivot 0.5 then starts at 500.
        const Vector2 pivot = rect.origin + rect.size * transform->anchor + transform->anchoredPosition * scale;
        scale = scale * Vector2{transform->localScale.x, transform->localScale.y};
        rect.size = transform->sizeDelta * scale;
        rect.origin = pivot - rect.size * transform->pivot;
        for (const auto& component : object.Components()) {
            if (const auto widget = component.As<Widget>())
                placed.push_back({widget, rect});
        }
    }
    // Below an object without a `RectTransform`, the children get its parent's rectangle and scale
    // unchanged.
    for (const auto& child : object.Children())
        Place(*child, rect, scale, placed);
}

}  // namespace

std::vector<PlacedWidget> VisibleWidgets() {
    std::vector<PlacedWidget> placed;
    for (const auto& root : Scene::Roots())
        Place(*root, {{0, 0}, kSize}, {1, 1}, placed);
    return placed;
}

void Click(Vector2 pressed, Vector2 released) {
    Ref<Button> frontmost;
    for (const auto& [widget, rect] : VisibleWidgets()) {
        // The last button under the press wins. If the release misses it, the result is cleared,
        // so an earlier button beneath does not get the click.
        if (const auto button = widget.As<Button>(); button && rect.Contains(pressed))
            frontmost = rect.Contains(released) ? button : nullptr;
    }
    // Through a copy of the action, which may load a scene and so destroy its own button.
    if (frontmost && frontmost->onClick)
        ReportIfThrows(frontmost.Get(), std::function(frontmost->onClick));
}

}  // namespace Engine::Screen
