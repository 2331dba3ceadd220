/*
 * Tests the full-screen fade by reading the colour of its image, whose alpha is 1 for black and 0
 * for clear. One test follows the prefab from its start to the removal of its object, the other
 * builds a fade without duration by hand. Frames last 1/60 s, so frame counts stand for times.
 */
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "game/ui/sceneeffect/QVPfUISceneFadeInOut.h"
#include "tests/game/widgets/WidgetTestSupport.h"

using game::QVPfUISceneFadeInOut;
using namespace widgettest;

namespace {

class SceneFadeTest : public testsupport::EngineTest {
protected:
    // The shipped template, outside the pool: at its end it removes its object.
    QVPfUISceneFadeInOut* Fade() {
        engine::GameObject* root =
            engine::Resources::of(engine()).instantiate("Prefabs/UI/QVPfUISceneFadeInOut");
        // An EXPECT, because the framework's ASSERT macros return without a value and do not fit a
        // function that returns a pointer. The null checks below keep a failed load from being
        // dereferenced, and the caller asserts on the result.
        EXPECT_NE(root, nullptr);
        image = root ? root->transform().find("Fade")->gameObject().getComponent<engine::Image>() : nullptr;
        return root ? root->getComponent<QVPfUISceneFadeInOut>() : nullptr;
    }
    engine::Image* image = nullptr;
};

} // namespace

TEST_F(SceneFadeTest, TheShippedFadeTurnsBlackAtOnceAndClearsOverOneSecond) {
    QVPfUISceneFadeInOut* fade = Fade();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(image->color.w, 0.0f) << "a fresh fade is invisible";
    // The handle turns false once the object is gone, whereas the raw pointer would dangle.
    engine::Ref<QVPfUISceneFadeInOut> handle(fade);
    fade->StartEffect(true);
    EXPECT_EQ(image->color, glm::vec4(0, 0, 0, 1));
    engine().runFrames(30);
    EXPECT_NEAR(image->color.w, 0.5f, 1e-3f) << "linear";
    // Were the start accepted, alpha would jump back to 1.
    fade->StartEffect(true);
    EXPECT_NEAR(image->color.w, 0.5f, 1e-3f) << "a second start is ignored";

    // These 30 frames do not count towards the second; the 30 after the thaw complete it.
    engine().setTimeScale(0.0f);
    engine().runFrames(30);
    EXPECT_NEAR(image->color.w, 0.5f, 1e-3f) << "held while time is frozen";
    engine().setTimeScale(1.0f);
    engine().runFrames(30);
    EXPECT_EQ(image->color.w, 0.0f);
    EXPECT_TRUE(handle);
    // 30 + 30 + 6 = 66 counted frames are 1.1 s, so the object outlives the clear image by 0.1 s.
    engine().runFrames(6);
    EXPECT_FALSE(handle) << "gone 1.1 s after the start";
}

TEST_F(SceneFadeTest, WithBothDurationsZeroNothingIsSeen) {
    engine::GameObject* root =
        Load(engine(),
             Obj("Fade",
                 {Rect(), Comp("QVPfUISceneFadeInOut", {{"_imgFade", Ref("Fade")}, {"_durationFadeOut", 0}}),
                  Comp("Image")}));
    auto* fade = root->getComponent<QVPfUISceneFadeInOut>();
    // No frame runs after this call, so the fade has to finish inside it.
    fade->StartEffect(false);
    EXPECT_EQ(root->getComponent<engine::Image>()->color, glm::vec4(0.0f));
    EXPECT_FALSE(fade->IsShowing());
}
