/*
 * Runs the shipped widget templates as the object pool hands them out, together with the services
 * they rely on. Most tests take a confirm dialog box from the pool, show it, click a button and
 * follow what happens: the time scale is restored, the callback runs and the box returns to the
 * pool. The time scale belongs to the engine and is shared by all open boxes, which is what the
 * pausing tests are about. The last two tests cover the other pooled widgets and a marker that
 * depends on the advert state.
 */
#include "engine/data/Resources.h"
#include "engine/services/PublisherService.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/sceneeffect/QVPfUISceneFadeInOut.h"
#include "game/ui/targetindicator/QVPfUITargetIndicator.h"
#include "game/ui/widgets/QVPfUIConfirmDialogBox.h"
#include "game/ui/widgets/QVPfUIPendingCircle.h"
#include "tests/game/widgets/WidgetTestSupport.h"
#include "tests/support/ShippedServicesTest.h"

#include <optional>
#include <vector>

using Box = game::QVPfUIConfirmDialogBox;
using Style = Box::QVButtonStyle;
using Value = Box::QVButtonValue;
using game::QVObjectPoolItemType;

namespace {

// The shipped service holder: its pool hands out the shipped templates, its advert module the advert state.
class ShippedWidgetsTest : public testsupport::ShippedServicesTest<> {
protected:
    // A box that has gone back is handed out again, while a second call with the first box still
    // open gives another one; the tests below rely on both.
    Box* Pop() { return pool->PopupObject<Box>(QVObjectPoolItemType::QVPfUIConfirmDialogBox, nullptr); }
};

} // namespace

TEST_F(ShippedWidgetsTest, EachStyleCaptionsItsButtonsAndReportsThePressedOne) {
    struct Case {
        Style style;
        bool pressOK;
        const char* okCaption;
        const char* cancelCaption;
        Value result;
    };
    // The OK style hides the cancel button, so its caption is left empty here and not compared.
    // Captions are matched exactly, including the mixed case of "No".
    const Case cases[] = {
        {Style::Button_OK, true, "OK", "", Value::IDOK},
        {Style::Button_OKCancel, false, "OK", "CANCEL", Value::IDCancel},
        {Style::Button_YesNo, true, "YES", "No", Value::IDYes},
        {Style::Button_YesNo, false, "YES", "No", Value::IDNo},
    };
    for (const Case& c : cases) {
        Box* box = Pop();
        ASSERT_NE(box, nullptr);
        // Stays empty until the callback runs, which tells a missing call from any button value.
        std::optional<Value> result;
        // The first flag pauses time and the second makes the panel pop in; both are off here.
        box->ShowDialogBox("Title", "Message", c.style, false, false, [&](Value v) { result = v; });
        engine().runFrame();
        EXPECT_EQ(box->ButtonOK()->MainTitle(), c.okCaption);
        EXPECT_EQ(box->ButtonCancel()->IsVisible(), c.style != Style::Button_OK);
        if (c.style != Style::Button_OK) {
            EXPECT_EQ(box->ButtonCancel()->MainTitle(), c.cancelCaption);
        }

        (c.pressOK ? box->ButtonOK() : box->ButtonCancel())->ButtonNormal()->click();
        // An ASSERT, since the next line reads the optional.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result);
        EXPECT_TRUE(box->IsObjectPooled()) << "back in the pool";
        EXPECT_EQ(Pop(), box) << "and reused";
        // The check above took the box out once more, so it is given back before the next case.
        box->DestroySelf(0.0f, 0.0f);
    }
}

TEST_F(ShippedWidgetsTest, AShowingWithoutACallbackGoesStraightBack) {
    Box* box = Pop();
    // A pause is asked for, yet without a callback the box closes within this call, so the time
    // scale is still 1 afterwards.
    box->ShowDialogBox(Style::Button_OK, true, true, nullptr);
    EXPECT_TRUE(box->IsObjectPooled());
    EXPECT_EQ(engine().time().timeScale, 1.0f) << "nothing paused";
}

TEST_F(ShippedWidgetsTest, APausingBoxFreezesTimeButPopsInOnUnscaledTime) {
    Box* box = Pop();
    // No time scale in this test is negative, so -1 left over would mean that the callback did not
    // run.
    float scaleSeenByCallback = -1.0f;
    box->ShowDialogBox(Style::Button_OK, true, true,
                       [&](Value) { scaleSeenByCallback = engine().time().timeScale; });
    auto* panel = engine().find("QVPfUIConfirmDialogBox(Clone)/Pivot/RootScale");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    // 15 frames are 0.25 s of unscaled time, when the panel is still growing; after 31 frames,
    // about 0.52 s, it must stand at exactly 1.
    engine().runFrames(15);
    EXPECT_GT(panel->transform().localScale().x, 0.5f) << "still animating at time scale 0";
    engine().runFrames(16);
    EXPECT_EQ(panel->transform().localScale(), glm::vec3(1.0f));

    box->ButtonOK()->ButtonNormal()->click();
    // Read inside the callback, so this proves the order: first the time scale, then the callback.
    EXPECT_EQ(scaleSeenByCallback, 1.0f) << "restored before the callback";
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(ShippedWidgetsTest, WithoutEffectTheBoxIsAtFullScaleAtOnce) {
    Box* box = Pop();
    box->ShowDialogBox(Style::Button_OK, false, false, [](Value) {});
    // No frame has run since the call, so the scale cannot come from an animation.
    EXPECT_EQ(engine().find("QVPfUIConfirmDialogBox(Clone)/Pivot/RootScale")->transform().localScale(),
              glm::vec3(1.0f));
}

TEST_F(ShippedWidgetsTest, PausesDoNotNest) {
    struct Case {
        const char* name;
        bool firstClosesFirst;
        float finalScale;
    };
    // Each box puts back the scale it found when shown: the first found 0.5, the second the 0 set
    // by the first. Closing first then second writes 0.5 and then 0, leaving time frozen; the
    // other order writes 0 and then 0.5.
    const Case cases[] = {{"first, then second", true, 0.0f}, {"second, then first", false, 0.5f}};
    for (const Case& c : cases) {
        // Set anew for each case, as the first case ends with time frozen.
        engine().setTimeScale(0.5f);
        Box* first = Pop();
        first->ShowDialogBox(Style::Button_OK, true, false, [](Value) {});
        Box* second = Pop();
        // The first box is still open, so the pool must not hand it out twice.
        ASSERT_NE(first, second);
        second->ShowDialogBox(Style::Button_OK, true, false, [](Value) {});
        Box* order[] = {c.firstClosesFirst ? first : second, c.firstClosesFirst ? second : first};
        for (Box* box : order)
            box->ButtonOK()->ButtonNormal()->click();
        EXPECT_EQ(engine().time().timeScale, c.finalScale) << c.name;
    }
}

TEST_F(ShippedWidgetsTest, TheCleanUpOverwritesATimeScaleTheCallbackSet) {
    Box* box = Pop();
    // The scale goes back to 1 before the callback, the callback makes it 2, and the clean-up
    // after it writes 1 again.
    box->ShowDialogBox(Style::Button_OK, true, false, [&](Value) { engine().setTimeScale(2.0f); });
    box->ButtonOK()->ButtonNormal()->click();
    EXPECT_EQ(engine().time().timeScale, 1.0f);
}

TEST_F(ShippedWidgetsTest, ThePoolHandsOutEveryShippedWidgetTemplate) {
    auto* circle =
        pool->PopupObject<game::QVPfUIPendingCircle>(QVObjectPoolItemType::QVPfUIPendingCircle, nullptr);
    auto* indicator =
        pool->PopupObject<game::QVPfUITargetIndicator>(QVObjectPoolItemType::QVPfUITargetIndicator, nullptr);
    auto* fade =
        pool->PopupObject<game::QVPfUISceneFadeInOut>(QVObjectPoolItemType::QVPfUISceneFadeInOut, nullptr);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(indicator, nullptr);
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(Pop(), nullptr);

    // The pointer stays usable after the circle is pooled, because pooling keeps the object; that
    // allows the last check on the text.
    auto* description = circle->transform().find("Description")->gameObject().getComponent<engine::Text>();
    circle->SetDescription("Loading");
    EXPECT_EQ(description->text(), "Loading");
    circle->DestroySelf(0.0f, 0.0f);
    EXPECT_TRUE(circle->IsObjectPooled());
    EXPECT_EQ(description->text(), "") << "emptied by the pool's clean-up";

    fade->StartEffect(true);
    // 66 frames of 1/60 s are 1.1 s.
    engine().runFrames(66);
    EXPECT_TRUE(fade->IsObjectPooled()) << "the shipped fade returns itself 1.1 s after its start";
}

TEST_F(ShippedWidgetsTest, TheAdvertMarkerShowsWithinOnePeriodOfTheRewardGoingAwayAlsoWhileFrozen) {
    using namespace widgettest;
    engine::GameObject* root = Load(
        engine(), Obj("Checker", {Rect(), Comp("QVPfUIADLoadChecker", {{"_pivot", Ref("Checker/Marker")}})},
                      {Obj("Marker", {Rect()})}));
    engine::GameObject* marker = &root->transform().find("Marker")->gameObject();
    engine().runFrame();
    EXPECT_FALSE(marker->activeSelf()) << "a rewarded advert is ready";

    // From here on the service reports no rewarded advert, and the checker has to notice at its
    // next poll.
    engine::PublisherService::of(engine()).script().set("rewardedReady", engine::ServiceBehaviour::fail());
    // With scaled time at a standstill, only a checker polling on unscaled time can still react
    // within the six frames.
    engine().setTimeScale(0.0f);
    engine().runFrames(6);
    EXPECT_TRUE(marker->activeSelf()) << "0.1 s of unscaled time later";
}
