/*
 * Builds a button in a fresh engine, mostly from JSON, then clicks, holds, disables or hides it
 * and checks what it raises. The effect component and the callbacks of a plain button append to
 * one shared static list, so a single comparison proves both which of them ran and in what order.
 * SetUp empties that list, which would otherwise carry entries from test to test. The hold tests
 * count callbacks in a fixture member instead.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/widgets/QVFXBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <string>
#include <vector>

using game::QVPfUISimpleButton;
using game::QVPfUISimpleContinuousButton;
using namespace widgettest;

namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records when the button starts its effects.
class RecordingFX : public game::QVFXBase {
public:
    static void describe(engine::FieldList<RecordingFX>& fields) { fields.inherit<game::QVFXBase>(); }
    float StartFX() override {
        Events().push_back("fx");
        return 0.0f;
    }
};

class ButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Events().clear();
        engine::ComponentRegistry::of(engine()).add<RecordingFX>("RecordingFX");
    }

    // The effect component joins the JSON before loading, so it is already on the object when the
    // button gathers its effects during set-up. This needs the type name registered in SetUp.
    QVPfUISimpleButton* Build(json extra = json::object()) {
        json button = SimpleButton("", "Button", extra);
        button["components"].push_back(Comp("RecordingFX"));
        Load(engine(), button);
        return Find<QVPfUISimpleButton>(engine(), "Button");
    }

    QVPfUISimpleContinuousButton* BuildContinuous() {
        Load(engine(),
             SimpleButton("", "Hold", json::object(), "QVPfUISimpleContinuousButton", "QVContinuousButton"));
        auto* button = Find<QVPfUISimpleContinuousButton>(engine(), "Hold");
        button->OnButtonClicked = [this](QVPfUISimpleContinuousButton*) { ++clicks; };
        return button;
    }

    int clicks = 0;
};

} // namespace

TEST_F(ButtonTest, ANormalClickRunsTheEffectsBeforeTheCallbackAndOnlyTheLastCallback) {
    QVPfUISimpleButton* button = Build();
    button->OnButtonClicked = [](QVPfUISimpleButton*) { Events().push_back("first"); };
    // This assignment replaces the one above, as the callback is a single slot and not a list of
    // listeners.
    button->OnButtonClicked = [](QVPfUISimpleButton*) { Events().push_back("second"); };
    button->OnButtonClickedOnDisable = [](QVPfUISimpleButton*) { Events().push_back("disabled"); };

    button->ButtonNormal()->click();
    EXPECT_EQ(Events(), (std::vector<std::string>{"fx", "second"}));
}

TEST_F(ButtonTest, TheDisabledLookRaisesOnlyItsOwnCallback) {
    // With effects off for disabled clicks, "fx" stays out of the list and the one entry comes
    // from the disabled callback.
    QVPfUISimpleButton* button = Build({{"_showEffectOnDisableClick", false}});
    button->OnButtonClicked = [](QVPfUISimpleButton*) { Events().push_back("normal"); };
    button->OnButtonClickedOnDisable = [](QVPfUISimpleButton*) { Events().push_back("disabled"); };
    button->SetEnabled(false);
    EXPECT_FALSE(button->ButtonNormal()->gameObject().activeSelf());
    ASSERT_TRUE(button->ButtonDisabled()->gameObject().activeSelf());

    button->ButtonDisabled()->click();
    EXPECT_EQ(Events(), (std::vector<std::string>{"disabled"}));
}

TEST_F(ButtonTest, SetEnabledWithTheCurrentValueLeavesAHandActivatedLookAlone) {
    QVPfUISimpleButton* button = Build();
    button->ButtonDisabled()->gameObject().setActive(true);
    // The button already counts as enabled, so the call changes nothing; had it applied the looks
    // again, the disabled one would be hidden.
    button->SetEnabled(true);
    EXPECT_TRUE(button->ButtonDisabled()->gameObject().activeSelf());
}

TEST_F(ButtonTest, ShowingAVisibleButtonStartsNoEffects) {
    QVPfUISimpleButton* button = Build();
    button->ShowObject(true, true);
    EXPECT_TRUE(Events().empty());
    button->ShowObject(false, false);
    // Going from hidden to shown is what starts the effects, so the three calls leave a single
    // "fx".
    button->ShowObject(true, true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"fx"}));
}

TEST_F(ButtonTest, WithoutARequiredPartTheSetUpIsSkippedButTheClickStillReachesTheCallback) {
    // The null part stops the set-up before the effects are gathered, so "fx" is missing although
    // the component is on the object.
    QVPfUISimpleButton* button = Build({{"_btnDisabled", nullptr}});
    button->OnButtonClicked = [](QVPfUISimpleButton*) { Events().push_back("clicked"); };
    button->ButtonNormal()->click();
    EXPECT_EQ(Events(), (std::vector<std::string>{"clicked"})) << "no effects were cached";
}

TEST_F(ButtonTest, SizeFallsBackToZeroWithoutACentreMarkerOrARectangle) {
    engine::GameObject* plain = engine().createForBuild("Plain");
    auto* button = plain->addComponent<QVPfUISimpleButton>();
    engine().finishBuild(*plain);
    EXPECT_EQ(button->GetButtonSize(), glm::vec2(0.0f));
    EXPECT_EQ(Build()->GetButtonSize(), glm::vec2(200.0f, 80.0f));
}

// Fifteen frames end before the first repeat, leaving just the click of the release. Thirty frames
// bring repeats at frames 18, 24 and 30, and the release makes four. At time scale 0 the repeat
// clock stands still, so 60 frames add none.
TEST_F(ButtonTest, HoldingRepeatsOnTheScaledClockAndTheReleaseStillClicks) {
    struct Case {
        const char* name;
        float timeScale;
        int heldFrames;
        int clicks;
    };
    // At 60 fps: the first repeat 0.3 s after the press (frame 18), then every 0.1 s (6 frames).
    const Case cases[] = {
        {"a 0.25 s hold", 1.0f, 15, 1},
        {"a 0.3 s hold", 1.0f, 18, 2},
        {"a 0.5 s hold", 1.0f, 30, 4},
        {"a hold at time scale 0", 0.0f, 60, 1},
    };
    for (const Case& c : cases) {
        TearDown(); // one fresh engine per case
        SetUp();
        // SetUp empties the event list but not this count, which would carry over from the case
        // before.
        clicks = 0;
        QVPfUISimpleContinuousButton* button = BuildContinuous();
        engine().runFrame();
        engine().setTimeScale(c.timeScale);
        Press(*button->ButtonNormal());
        engine().runFrames(c.heldFrames);
        Release(*button->ButtonNormal());
        // If the release did not end the hold, repeats during these frames would raise the count.
        engine().runFrames(30);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, ResettingTheHoldStopsTheRepeats) {
    QVPfUISimpleContinuousButton* button = BuildContinuous();
    engine().runFrame();
    Press(*button->ButtonNormal());
    engine().runFrames(18);
    EXPECT_EQ(clicks, 1);
    button->ResetContinuousButtonWorking();
    // A hold still running would repeat five times here, at frames 24, 30, 36, 42 and 48.
    engine().runFrames(30);
    EXPECT_EQ(clicks, 1);
}
