/*
 * Fits an image over its parent by comparing their aspect ratios. The side that would fall short
 * is set to the parent's, and the other follows from the sprite's shape and may overhang.
 */
#include "Boot/Tools/AdaptiveImageBackground.h"

#include "Engine/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Widgets.h"

using namespace Engine;

void AdaptiveImageBackground::AdaptiveFunction() {
    const auto own = Owner()->GetComponent<RectTransform>();
    const auto parent = Owner()->Parent() ? Owner()->Parent()->GetComponent<RectTransform>() : nullptr;
    const auto image = Owner()->GetComponent<Image>();
    const Vector2 area = parent ? parent->sizeDelta : Vector2();
    const Vector2 sprite = image ? image->sprite.value_or(Sprite()).rect.size : Vector2();
    // Also keeps the divisions below from dividing by zero.
    if (!own || area.y == 0 || sprite.x == 0 || sprite.y == 0) {
        Log::Error(Owner()->Name() + " cannot be fitted: it needs a rectangle, a sprite and a parent that have a size");
        return;
    }

    const float aspect = sprite.x / sprite.y;
    // A 2:1 sprite in a 1000 x 1000 parent becomes 2000 x 1000.
    own->sizeDelta = area.x / area.y > aspect ? Vector2{area.x, area.x / aspect} : Vector2{aspect * area.y, area.y};
}
