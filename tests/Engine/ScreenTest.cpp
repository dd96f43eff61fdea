/*
 * Checks where scaling puts a widget on the screen and which button a click reaches. A click
 * counts when press and release both land on the button, and a button added later lies in front.
 */
#include "Engine/Ui/Screen.h"

#include "Engine/Ui/Layout.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Layout;

using Screens = EngineTest;

TEST_F(Screens, AWidgetScalesAroundItsPivotWithinItsParent) {
    const auto parent = AddGroup(nullptr, "parent", {{10, 20}, {100, 40}});
    parent->localScale = {2, 1, 1};
    const auto child =
        AddImage(parent->Owner(), "child", {{5, 0}, {100, 10}}, {})->Owner()->GetComponent<RectTransform>();
    child->anchor = child->pivot = {0, 0.5f};
    // The parent's scale turns the offset 5 into 10, and both scales turn the width into 100 *
    // 0.25 * 2 = 50. The height stays 10 around y = 500, hence 495.
    child->localScale = {0.25f, 1, 1};
    EXPECT_EQ(Screen::VisibleWidgets().at(0).rect, (Rect{{190, 495}, {50, 10}}));
}

TEST_F(Screens, AClickGoesToTheFrontmostVisibleButtonWhichMayDestroyItself) {
    const auto add = [](const std::string& name, float size) {
        return AddButton(nullptr, name, {{}, {size, size}}, {}, [name] {
            // The load destroys the button in the middle of its own click, so the click must keep
            // this closure alive for the name to be readable on the next line.
            Scene::Load([](Scene::Builder&) {});
            Log::Info(name);
        });
    };
    add("at the back", 100);
    add("in front, with a name on the heap", 100);
    add("hidden", 100)->Owner()->SetActive(false);
    add("small", 10);
    constexpr Vector2 beside{100, 480}, on{300, 480};
    Screen::Click(beside, on);
    Screen::Click(on, beside);
    EXPECT_THAT(TakeLog(), IsEmpty());
    Screen::Click(on, on);
    EXPECT_THAT(TakeLog(), ElementsAre("I in front, with a name on the heap"));
}
