#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using UiTweenTest = testsupport::EngineTest;

TEST_F(UiTweenTest, RectanglesGraphicsAndGroupsMoveAlongTheirTweens) {
    RectTransform* rect = createUiObject(engine(), "panel");
    auto* image = rect->gameObject().addComponent<Image>();
    auto* group = rect->gameObject().addComponent<CanvasGroup>();
    tweenAnchoredPosition(*rect, {100.0f, 50.0f}, 0.5f).setEase(Ease::Linear);
    tweenSizeDelta(*rect, {300.0f, 300.0f}, 0.5f).setEase(Ease::Linear);
    tweenAlpha(*image, 0.0f, 0.5f).setEase(Ease::Linear);
    tweenAlpha(*group, 0.0f, 0.5f).setEase(Ease::Linear);

    engine().runFrames(15);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 200.0f, 1e-3f);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);

    engine().runFrames(15);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100.0f, 50.0f));
    EXPECT_EQ(image->alpha(), 0.0f);
}

TEST_F(UiTweenTest, ATweenOfADestroyedGraphicEndsQuietly) {
    RectTransform* rect = createUiObject(engine(), "panel");
    auto* image = rect->gameObject().addComponent<Image>();
    TweenHandle h = tweenColor(*image, {1, 0, 0, 1}, 1.0f);
    engine().destroy(&rect->gameObject());
    engine().runFrames(3);
    EXPECT_FALSE(h.isActive());
}
