/*
 * Takes one progress bar through a full cycle: invisible after loading, shown by a new value,
 * fading when no other value follows, and invisible again. The bar comes from a small scene
 * document whose references are paths, and time advances only through runFrames.
 */
#include "game/ui/hud/QVPfUIHUDProgress.h"
#include "tests/game/hud/HudTestSupport.h"

namespace {

using Status = game::QVPfUIHUDProgress::QVFadeoutStatus;
using widgettest::Comp;
using widgettest::Obj;
using widgettest::Rect;
using widgettest::Ref;

using HUDProgressTest = hudtest::HudTest;

// Placed by a scene: visible on a new value, fading out after the break without one.
TEST_F(HUDProgressTest, AValueShowsTheBarWhichFadesOutWhenItStopsChanging) {
    engine::GameObject* root = widgettest::Load(
        engine(), Obj("Bar",
                      {Rect(), Comp("QVPfUIHUDProgress", {{"_pivot", Ref("Bar/Pivot")},
                                                          {"_imageFill", Ref("Bar/Pivot/Fill")},
                                                          {"_textCustom", Ref("Bar/Pivot/Text")}})},
                      {Obj("Pivot", {Rect()},
                           {Obj("Fill", {Rect(), Comp("Image", {{"color", {1, 1, 1, 0.5}}})}),
                            Obj("Text", {Rect(), Comp("Text")})})}));
    ASSERT_NE(root, nullptr);
    auto* bar = root->getComponent<game::QVPfUIHUDProgress>();
    auto* fill = find("Bar/Pivot/Fill")->getComponent<engine::Image>();
    EXPECT_EQ(bar->FadeoutStatus(), Status::Invisible);
    EXPECT_FLOAT_EQ(fill->alpha(), 0.0f);
    // Values are held to at most 1, so 1.5 reads back as 1.0.
    bar->SetValue(1.5f, true);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(fill->alpha(), 0.5f) << "its own alpha at wake-up";
    engine().runFrames(181);
    EXPECT_EQ(bar->FadeoutStatus(), Status::FadeOut);
    engine().runFrames(30);
    // Half of the fade's sixty frames have run, so the fill is at half of its own 0.5.
    EXPECT_NEAR(fill->alpha(), 0.25f, 0.01f);
    engine().runFrames(31);
    EXPECT_EQ(bar->FadeoutStatus(), Status::Invisible);
    EXPECT_FALSE(bar->IsVisible());
    bar->SetValue(0.2f, true);
    // The new value has just woken the bar; cleaning up must end that at once, with no frame run
    // in between.
    bar->CleanupObjectPool();
    EXPECT_EQ(bar->FadeoutStatus(), Status::Invisible);
    EXPECT_FLOAT_EQ(fill->alpha(), 0.0f);
}

} // namespace
