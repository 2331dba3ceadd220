/*
 * Tests four gauge widgets by setting a value and reading the fill, slider or rectangle that shows
 * it. For the eased ones the logical value changes at once and the picture follows over the next
 * frames, so the tests count frames of 1/60 s and freeze the time scale to see which clock drives
 * them. The older bar is checked without frames: its size and position are read straight after
 * SetValue, which works only once the bar has validated its references.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ui/widgets/QVPfUIProgressBar.h"
#include "game/ui/widgets/QVPfUIProgressBarEx.h"
#include "game/ui/widgets/QVPfUIProgressBarExSlider.h"
#include "game/ui/widgets/QVPfUIStarProgress.h"
#include "tests/game/widgets/WidgetTestSupport.h"

using namespace widgettest;

namespace {

class ProgressBarTest : public testsupport::EngineTest {
protected:
    // The fill starts at 0, so any movement towards a higher value is visible. The flag chooses
    // the clock for the easing: true keeps it running at time scale 0.
    game::QVPfUIProgressBarEx* BuildBar(bool unscaled) {
        Load(engine(), Obj("Bar",
                           {Rect(), Comp("QVPfUIProgressBarEx", {{"_pivot", Ref("Bar", "RectTransform")},
                                                                 {"_imageFill", Ref("Bar/Fill")},
                                                                 {"_updateWithNotScaledTime", unscaled}})},
                           {Obj("Fill", {Rect(), Comp("Image", {{"type", 3}, {"fillAmount", 0}})})}));
        fill = Find<engine::Image>(engine(), "Bar/Fill");
        return Find<game::QVPfUIProgressBarEx>(engine(), "Bar");
    }
    engine::Image* fill = nullptr;
};

} // namespace

TEST_F(ProgressBarTest, ValuesAreClampedAndEasedUntilTheyArrive) {
    game::QVPfUIProgressBarEx* bar = BuildBar(false);
    // 1.4 is clamped to 1, and with false as the second argument the fill jumps there in the same
    // call.
    bar->SetValue(1.4f, false);
    EXPECT_EQ(bar->GetValue(), 1.0f);
    EXPECT_EQ(fill->fillAmount(), 1.0f);

    // -0.2 is clamped to 0. GetValue reports the target immediately, although the fill still
    // stands at 1 until a frame runs.
    bar->SetValue(-0.2f, true);
    EXPECT_EQ(bar->GetValue(), 0.0f);
    engine().runFrame();
    // One frame covers 1 - e^(-12/60) of the way.
    EXPECT_NEAR(fill->fillAmount(), std::exp(-12.0f / 60.0f), 1e-4f);
    // Starts at 1 for the frame already run.
    int frames = 1;
    // Comparing with exactly 0 works because the bar snaps at the end; pure exponential easing
    // would only come closer. After n frames e^(-0.2 n) is left, which drops below 0.01 at n = 24,
    // hence the limit of 30 below. The bound of 120 ends the loop if the snap does not come.
    while (fill->fillAmount() != 0.0f && frames < 120) {
        engine().runFrame();
        ++frames;
    }
    EXPECT_EQ(fill->fillAmount(), 0.0f) << "snapped exactly once within 0.01";
    EXPECT_LT(frames, 30);
}

TEST_F(ProgressBarTest, OnlyTheUnscaledBarEasesWhileTimeIsFrozen) {
    struct Case {
        bool unscaled;
        bool moves;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        TearDown(); // one fresh engine per case
        SetUp();
        game::QVPfUIProgressBarEx* bar = BuildBar(c.unscaled);
        // Time is frozen before the value is set, so no scaled time can pass into the easing.
        engine().setTimeScale(0.0f);
        bar->SetValue(1.0f, true);
        engine().runFrames(5);
        EXPECT_EQ(fill->fillAmount() > 0.0f, c.moves) << c.unscaled;
    }
    TearDown(); // one fresh engine per case
    SetUp();
    // The slider variant gets the same frozen run. Its bar component and its Slider sit on one
    // object, which is why both references name the root.
    Load(engine(), Obj("Slider",
                       {Rect(),
                        Comp("QVPfUIProgressBarExSlider", {{"_pivot", Ref("Slider", "RectTransform")},
                                                           {"_slider", Ref("Slider")},
                                                           {"_textCustom", Ref("Slider/Text")}}),
                        Comp("Slider")},
                       {Obj("Text", {Rect(), Comp("Text")})}));
    auto* slider = Find<game::QVPfUIProgressBarExSlider>(engine(), "Slider");
    engine().setTimeScale(0.0f);
    slider->SetValue(1.0f, true);
    engine().runFrames(5);
    EXPECT_EQ(Find<engine::Slider>(engine(), "Slider")->value(), 0.0f)
        << "the slider eases on scaled time only";
}

TEST_F(ProgressBarTest, StarsFillOneAfterAnother) {
    struct Case {
        float score;
        float fills[5];
    };
    // Each star shows the score less its index, limited to 0..1: for 2.5 that is 1, 1, 0.5, 0, 0.
    // A score of 7 fills the five stars and the excess is lost.
    const Case cases[] = {
        {2.5f, {1, 1, 0.5f, 0, 0}},
        {0.0f, {0, 0, 0, 0, 0}},
        {7.0f, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TearDown(); // one fresh engine per case
        SetUp();
        json stars = json::array();
        json refs = json::array();
        for (int i = 0; i < 5; ++i) {
            stars.push_back(Obj("Star" + std::to_string(i), {Rect(), Comp("Image", {{"type", 3}})}));
            refs.push_back(Ref("Stars/Star" + std::to_string(i)));
        }
        Load(engine(), Obj("Stars", {Rect(), Comp("QVPfUIStarProgress", {{"_images", refs}})}, stars));
        auto* progress = Find<game::QVPfUIStarProgress>(engine(), "Stars");
        progress->ShowProgress(c.score, 0.1f);
        // Three frames are 0.05 s, half of the 0.1 s passed above: the first star is on its way
        // and the second has not begun.
        engine().runFrames(3);
        // The score of 0 is left out because its first star stays empty.
        if (c.score > 1.0f) {
            EXPECT_GT(Find<engine::Image>(engine(), "Stars/Star0")->fillAmount(), 0.0f);
            EXPECT_EQ(Find<engine::Image>(engine(), "Stars/Star1")->fillAmount(), 0.0f) << "the second waits";
        }
        // One more second is ample for five stars at 0.1 s each, so the final fills can be
        // compared.
        engine().runFrames(60);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(Find<engine::Image>(engine(), "Stars/Star" + std::to_string(i))->fillAmount(),
                        c.fills[i], 1e-5f)
                << c.score << " star " << i;
    }
}

TEST_F(ProgressBarTest, TheOlderBarSizesItsGaugeAndNeverValidatesWithHalfTheRecordMarks) {
    // Builds the same gauge with or without the record marks. The record gauge is listed in both,
    // so leaving out the marks gives a half-filled pair, which the bar refuses to validate.
    auto build = [this](bool withIndicators) {
        json fields = {{"_imgBackgroundOutline", Ref("Gauge/Outline")},
                       {"_imgBackgroundInside", Ref("Gauge/Inside")},
                       {"_imgGuage", Ref("Gauge/Inside/Fill")},
                       {"_textCustom", Ref("Gauge/Text")},
                       {"_gradientMaker", Ref("Gauge")},
                       {"_imgRecordGuage", json::array({Ref("Gauge/Record")})}};
        // json::array makes this a list of one; plain braces around a single value may be read as
        // a copy of that value.
        if (withIndicators) fields["_imgRecordIndicator"] = json::array({Ref("Gauge/Mark")});
        Load(engine(), Obj("Gauge",
                           {Rect({{"sizeDelta", {400, 40}}}), Comp("QVTextureGradientMakerUIImage"),
                            Comp("QVPfUIProgressBar", fields)},
                           {Obj("Outline", {Rect(), Comp("Image")}),
                            Obj("Inside", {Rect({{"sizeDelta", {-20, -10}}}), Comp("Image")},
                                {Obj("Fill", {Rect(), Comp("Image")})}),
                            Obj("Text", {Rect(), Comp("Text")}), Obj("Record", {Rect(), Comp("Image")}),
                            Obj("Mark", {Rect(), Comp("Image")})}));
        return Find<game::QVPfUIProgressBar>(engine(), "Gauge");
    };
    game::QVPfUIProgressBar* broken = build(false);
    EXPECT_FALSE(broken->IsValidated());
    broken->SetValue(0.5f);
    EXPECT_EQ(broken->Value(), 0.0f) << "ignored until validated";
    // The next build uses the same names, so the old tree has to go before paths such as
    // Gauge/Inside/Fill are looked up again.
    engine().destroyImmediate(&broken->gameObject());

    game::QVPfUIProgressBar* bar = build(true);
    ASSERT_TRUE(bar->IsValidated());
    bar->SetValue(0.25f);
    auto* fill = engine().find("Gauge/Inside/Fill");
    // 400 wide less the 20 inset, a quarter of it, grown from the left edge.
    EXPECT_EQ(fill->getComponent<engine::RectTransform>()->sizeDelta(), glm::vec2(95.0f, 30.0f));
    // The left edge of the 380 wide inside is at -190, and half of the 95 wide fill added to it
    // gives -142.5.
    EXPECT_EQ(fill->transform().localPosition(), glm::vec3(-142.5f, 0.0f, 0.0f));
    // Measured on the full 400 and not on the inset 380: -200 + 0.75 * 400 = 100.
    EXPECT_EQ(bar->GetLocalPositionOfGuage(0.75f), glm::vec3(100.0f, 0.0f, 0.0f));
}
