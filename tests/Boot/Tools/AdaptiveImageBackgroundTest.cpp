/*
 * Runs the component over a table of parent and sprite sizes and checks the resulting size and the
 * number of log lines. The size must cover the parent without distortion. Where that can't be
 * worked out, the old size stays and one line is logged.
 */
#include "Boot/Tools/AdaptiveImageBackground.h"

#include "Engine/Ui/Layout.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using Background = EngineTest;

TEST_F(Background, CoversItsParentOnceOrSaysWhyItCannot) {
    constexpr Vector2 untouched{7, 7};
    const struct {
        std::optional<Vector2> parent, sprite;
        // First case: the larger of 1080/1920 and 1920/1080 is 1.7778, so 1920x1080 becomes
        // 3413.33x1920.
        Vector2 fitted;
    } cases[] = {
        {{{1080, 1920}}, {{1920, 1080}}, {3413.33f, 1920}},
        {{{1920, 1080}}, {{1080, 1920}}, {1920, 3413.33f}},
        {{{1000, 500}}, {{200, 100}}, {1000, 500}},
        {{{1000, 0}}, {{200, 100}}, untouched},
        {{{1000, 500}}, {{200, 0}}, untouched},
        {{{1000, 500}}, std::nullopt, untouched},
        {std::nullopt, {{200, 100}}, untouched},
    };
    for (const auto& [parentSize, sprite, fitted] : cases) {
        const auto parent = parentSize ? Layout::AddGroup(nullptr, "parent", {{}, *parentSize})->Owner() : nullptr;
        const auto image = Layout::AddImage(parent, "image", {{}, untouched}, {});
        if (sprite)
            image->sprite = Sprite{nullptr, {{}, *sprite}};
        image->Owner()->AddComponent<AdaptiveImageBackground>();
        RunFrame();
        // A second fitting would show here as a different size or a second log line.
        image->sprite = Sprite{nullptr, {{}, {1, 9}}};
        RunFrame();

        const Vector2 size = image->Owner()->GetComponent<RectTransform>()->sizeDelta;
        EXPECT_NEAR(size.x, fitted.x, 0.01);
        EXPECT_NEAR(size.y, fitted.y, 0.01);
        EXPECT_EQ(TakeLog().size(), fitted == untouched ? 1u : 0u);
    }
}

}  // namespace
