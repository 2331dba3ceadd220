/*
 * Runs UI tweens on a live engine and checks the values they have written after a counted number
 * of frames. The counts rest on a step of a sixtieth of a second, so 30 frames make half a second.
 * Tweens are also cut short in two ways: by destroying the object they move, and by killing them
 * through its transform.
 */
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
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

    // Fifteen frames are 0.25 s, half of the 0.5 s tweens. With linear easing the height has gone
    // from its starting 100 halfway to 300, which is 200.
    engine().runFrames(15);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta().y, 200.0f, 1e-3f);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);

    engine().runFrames(15);
    // A finished tween lands exactly on its end value, so these compare without a tolerance.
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

// A pivot's tweens are killed before it slides again: the old slide must not fight the new one.
TEST_F(UiTweenTest, KillingATransformsTweensEndsItsRectangleSlidesButNotItsColours) {
    RectTransform* rect = createUiObject(engine(), "pivot");
    auto* image = rect->gameObject().addComponent<Image>();
    TweenHandle slide = tweenAnchoredPosition(*rect, {100.0f, 0.0f}, 1.0f);
    TweenHandle grow = tweenSizeDelta(*rect, {300.0f, 300.0f}, 1.0f);
    TweenHandle fade = tweenAlpha(*image, 0.0f, 1.0f);
    TweenHandle counter = TweenManager::of(engine()).tweenFloat(0.0f, 1.0f, 1.0f, nullptr, image);
    RectTransform* other = createUiObject(engine(), "other");
    TweenHandle elsewhere = tweenAnchoredPosition(*other, {5.0f, 0.0f}, 1.0f);
    engine().runFrames(10);

    // The three are slide, grow and counter. The counter is found because its target, the image,
    // sits on the same object, yet the fade of that image is not counted.
    EXPECT_EQ(TweenManager::of(engine()).killTweensOf(rect->transform()), 3);
    EXPECT_FALSE(slide.isActive());
    EXPECT_FALSE(grow.isActive());
    EXPECT_FALSE(counter.isActive());
    EXPECT_TRUE(fade.isActive());
    EXPECT_TRUE(elsewhere.isActive());

    const glm::vec2 stoppedAt = rect->anchoredPosition();
    tweenAnchoredPosition(*rect, {-50.0f, 0.0f}, 0.5f).setEase(Ease::Linear);
    // Thirty frames complete the new 0.5 s slide, while the old 1 s slide would still be writing
    // had it survived.
    engine().runFrames(30);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-50.0f, 0.0f));
    EXPECT_NE(stoppedAt, rect->anchoredPosition());
}
