/*
 * Steps the engine frame by frame and checks three effects at exact moments: a scale pulse, text
 * that appears word by word, and a band of light crossing a mask. A frame lasts 1/60 s and the
 * checks build on each other, so adding or moving a frame shifts the later ones in the same test.
 */
#include "engine/render/SpriteAssets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/QVFXScaleUpDown.h"
#include "game/ui/widgets/QVPfUIButtonShiningEffect.h"
#include "game/ui/widgets/QVTextEffectShowUp.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <string>

using namespace widgettest;

namespace {

using EffectComponentsTest = testsupport::EngineTest;

} // namespace

TEST_F(EffectComponentsTest, ThePulseStartsFromTheEditorScaleAndRunsOnUnscaledTime) {
    json button = Obj("Button", {Rect(), Comp("QVFXScaleUpDown")});
    button["scale"] = {0.9, 0.9, 0.9};
    engine::GameObject* object = Load(engine(), button);
    auto* fx = object->getComponent<game::QVFXScaleUpDown>();
    // With scaled time stopped, the movement below can come only from the unscaled clock.
    engine().setTimeScale(0.0f);

    EXPECT_FLOAT_EQ(fx->StartFX(), 0.2f);
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.9f));
    engine().runFrames(6);
    EXPECT_NEAR(object->transform().localScale().x, 1.05f, 1e-4f) << "the top after 0.1 s of real time";
    // Three frames past the top the scale is on its way down, so the restart has to set it back to
    // 0.9 rather than go on from there.
    engine().runFrames(3);
    fx->StartFX();
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.9f)) << "a restart begins at the start scale";
    engine().runFrames(12);
    EXPECT_NEAR(object->transform().localScale().x, 0.9f, 1e-4f) << "back after 0.2 s";
}

// After the delay the elapsed time is about 0.017, 0.033, 0.050 and 0.067 s on successive frames,
// which holds 0, 1, 2 and 3 periods of 0.02 s. Time left over from one word has to count towards
// the next; starting again from zero would leave the third frame without a new word.
TEST_F(EffectComponentsTest, TypingRevealsOneWordPerPeriodWithTheRestTransparent) {
    engine::GameObject* object =
        Load(engine(),
             Obj("Typer", {Rect(), Comp("Text"), Comp("QVTextEffectShowUp", {{"_text", Ref("Typer")}})}));
    auto* typer = object->getComponent<game::QVTextEffectShowUp>();
    auto* text = object->getComponent<engine::Text>();
    int completed = 0;
    typer->SetTextShowUpPeriod(0.1f);
    typer->StartEffect("one two three", [&] { ++completed; });
    EXPECT_FLOAT_EQ(typer->GetTextShowUpPeriod(), 0.02f) << "a period set before the start is dropped";

    engine().runFrames(12);
    EXPECT_EQ(text->text(), "") << "nothing during the 0.2 s delay";
    engine().runFrame();
    EXPECT_EQ(text->text(), "") << "the first frame of 1/60 s is shorter than one period";
    engine().runFrame();
    // Words still to come stay in the string under a colour with zero alpha, so they take up room
    // while unseen.
    EXPECT_EQ(text->text(), "one<color=#00000000> two three</color>");
    engine().runFrame();
    EXPECT_EQ(text->text(), "one two<color=#00000000> three</color>") << "at most one word per frame";
    EXPECT_EQ(completed, 0);
    engine().runFrame();
    EXPECT_EQ(text->text(), "one two three");
    EXPECT_EQ(completed, 1) << "on the frame that reveals the last word";
    engine().runFrames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(EffectComponentsTest, EmptyTextCallsBackAtOnceAndAZeroPeriodRevealsEverything) {
    engine::GameObject* object = Load(
        engine(), Obj("Typer", {Rect(), Comp("Text"),
                                Comp("QVTextEffectShowUp", {{"_text", Ref("Typer")}, {"_splitMethod", 0}})}));
    auto* typer = object->getComponent<game::QVTextEffectShowUp>();
    auto* text = object->getComponent<engine::Text>();
    int completed = 0;
    // No frame runs before the check, so the callback comes from inside StartEffect, without the
    // delay.
    typer->StartEffect("", [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text->text(), "");

    typer->StartEffect("abc", [&] { ++completed; });
    // The period is set after the start because StartEffect puts it back to its default.
    typer->SetTextShowUpPeriod(0.0f);
    engine().runFrames(12);
    engine().runFrame();
    EXPECT_EQ(text->text(), "abc");
    EXPECT_EQ(completed, 2);
}

// The sprite is 20 by 50, so at the mask's height of 50 the band is 20 wide. Its centre goes from
// -(200 / 2 + 20 / 2) = -110 to 110, which puts it just outside the mask at both ends.
TEST_F(EffectComponentsTest, TheShineSweepsAcrossTheMaskOnceEveryPeriodPlusDuration) {
    auto texture = std::make_shared<engine::Texture2D>(20, 50, "LightTexture");
    // The JSON refers to this sprite by name, so it is registered before the load.
    engine::SpriteAssets::of(engine()).add(std::make_shared<engine::Sprite>(
        texture, engine::Rect{0, 0, 20, 50}, glm::vec2(0.5f), 100.0f, glm::vec4(0.0f), "Light"));
    engine::GameObject* button =
        Load(engine(), Obj("Shine",
                           {Rect({{"sizeDelta", {200, 50}}}), Comp("Image"), Comp("Mask"),
                            Comp("QVPfUIButtonShiningEffect", {{"_imgShiningLight", Ref("Shine/Light")}})},
                           {Obj("Light", {Rect(), Comp("Image", {{"sprite", "Light"}})})}));
    engine::Transform& light = *button->transform().find("Light");
    // The band is as tall as the mask, keeps its texture's aspect and starts just outside the left edge.
    EXPECT_EQ(light.gameObject().getComponent<engine::RectTransform>()->sizeDelta(), glm::vec2(20.0f, 50.0f));
    EXPECT_EQ(light.localPosition().x, -110.0f);

    // Frame 61 is just past the 1 s sweep, frame 120 is the end of the rest, and frame 122 finds
    // the band back in the left half.
    engine().runFrames(61);
    EXPECT_NEAR(light.localPosition().x, 110.0f, 1e-3f) << "the first sweep starts at once and lasts 1 s";
    engine().runFrames(59);
    EXPECT_NEAR(light.localPosition().x, 110.0f, 1e-3f) << "resting for the period";
    engine().runFrames(2);
    EXPECT_LT(light.localPosition().x, 0.0f) << "the next sweep 2 s after the first";
}
