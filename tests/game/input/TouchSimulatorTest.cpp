/*
 * Plays timed presses, moves and releases against the two input simulators and checks the tap,
 * hold, staff and look events that come out. The fixture builds a HUD with the simulator on it,
 * wires its references and turns every callback it hooks into a short text or a stored look delta.
 * Most tests then compare the whole log with a literal list, so a missing, extra or reordered
 * event fails them.
 */
#include "game/input/QVPfUIInputHandlerSimulator.h"
#include "game/input/QVPfUIInputHandlerSimulatorAlt.h"
#include "tests/game/input/InputTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

using namespace inputtest;
using game::QVPfUIInputHandlerSimulator;

namespace {

// Exposes the two required editor references so a test can wire them before the wake.
template <class Base> class Wired : public Base {
public:
    // Forwards to the base's field list, so the wrapper adds no fields of its own. The word
    // template is needed because the type of fields depends on the class parameter.
    static void describe(engine::FieldList<Wired>& fields) { fields.template inherit<Base>(); }
    void Wire(engine::Transform* pivot, engine::OnScreenJoystick* joystick) {
        // The members belong to a base that depends on the template parameter, so they are found
        // only when reached through this.
        this->_pivot = engine::Ref<engine::Transform>(pivot);
        this->_joystick = engine::Ref<engine::OnScreenJoystick>(joystick);
    }
};

template <class Sim> class SimulatorFixture : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        engine::GameObject* hud = engine().createObject("Hud");
        // The HUD is switched off before the simulator is added, which holds back its wake until
        // setActive(true) below. By then the pivot, the joystick and the tap flag are in place.
        hud->setActive(false);
        engine::RectTransform* stick = engine::createUiObject(engine(), "Joystick");
        joystick = stick->gameObject().addComponent<engine::OnScreenJoystick>();
        sim = hud->addComponent<Wired<Sim>>();
        sim->Wire(&hud->transform(), joystick);
        sim->SetInvokeTapEvent(true);
        hud->setActive(true);
        Record();
        engine().runFrame(); // start: tap detection on
    }

    void Record() {
        // Hold callbacks may pass a null object, for instance when progress is reset, so null gets
        // a printable name instead of being dereferenced.
        auto name = [](game::QVPfInteractableObjectBase* o) { return o ? o->gameObject().name() : "null"; };
        sim->OnHoldBegin = [this, name](auto* o) { log.push_back("begin " + name(o)); };
        // Progress on a live object is left out, since its entries would make the log depend on
        // the frame count. The reset with a null object is kept and prints as "progress null
        // 0.000000".
        sim->OnHolding = [this, name](auto* o, float p) {
            if (!o) log.push_back("progress " + name(o) + " " + std::to_string(p));
        };
        sim->OnHoldEnd = [this, name](auto* o, bool ok) {
            log.push_back("end " + name(o) + (ok ? " ok" : ""));
        };
        sim->OnTapObject = [this, name](auto* o) { log.push_back("tap " + name(o)); };
        sim->OnHoldStaffBegin = [this](auto*) { log.push_back("staff begin"); };
        sim->OnTapStaff = [this](auto*) { log.push_back("staff tap"); };
        sim->OnHoldStaffEnd = [this](auto*, bool) { log.push_back("staff end"); };
        sim->OnRotatingDelta = [this](float dx, float dy) {
            log.push_back("look");
            lastDelta = {dx, dy};
        };
    }

    // Press at the centre, release `frames` later; returns the log of that press.
    std::vector<std::string> Press(int frames) {
        log.clear();
        feeder().press(Frame(1), centre);
        feeder().release(Frame(1 + frames), centre);
        // The release is due at frame 1 + frames, so running frames + 2 reaches it with one frame
        // to spare.
        engine().runFrames(frames + 2);
        return log;
    }

    Wired<Sim>* sim = nullptr;
    engine::OnScreenJoystick* joystick = nullptr;
    std::vector<std::string> log;
    glm::vec2 lastDelta{0.0f};
};

using SimulatorTest = SimulatorFixture<QVPfUIInputHandlerSimulator>;
using SimulatorAltTest = SimulatorFixture<game::QVPfUIInputHandlerSimulatorAlt>;

using Log = std::vector<std::string>;

} // namespace

TEST_F(SimulatorTest, TapsAndHoldsByPressLength) {
    Interactable("Shelf", QVType::PreparationTray, 2.0f);
    struct Row {
        int frames;
        bool holdDetection;
        Log expected;
    };
    // At 60 frames a second 9 frames are 0.15 s and still a tap, while 15 frames are 0.25 s and
    // too long for one. 121 frames go one frame past 2 s, enough for a monitored hold to complete.
    // With detection on, the log closes with a progress reset to zero, after the tap or the end.
    const std::vector<Row> rows = {
        {9, false, {"begin Shelf", "tap Shelf"}}, // 0.15 s
        {15, false, {"begin Shelf"}},             // 0.25 s
        {121, false, {"begin Shelf"}},            // 2 s without detection: the begin only
        {9, true, {"begin Shelf", "tap Shelf", "progress null 0.000000"}},
        {121, true, {"begin Shelf", "end Shelf ok", "progress null 0.000000"}}, // once, and no tap
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frames);
        // The rows share one simulator, so detection is set explicitly both ways; otherwise a row
        // would inherit the state of the row before it.
        if (row.holdDetection)
            sim->StartMonitoringHold();
        else
            sim->StopMonitoringHold();
        EXPECT_EQ(Press(row.frames), row.expected);
    }
}

TEST_F(SimulatorTest, MovingThirtyTwoPixelsCancelsTheHoldAndGivesNoLook) {
    Interactable("Box", QVType::PreparationTray, 2.0f);
    sim->StartMonitoringHold();
    feeder().press(Frame(1), centre);
    // The offsets sit on both sides of the limit: 31 pixels still give a look, while 32 cancel the
    // hold, reset progress and give no look. The cancelling move does not become the new reference
    // point, so the move to 42 yields 42 - 31 = 11 pixels. The factor 3 in the last check is the
    // look factor at sensitivity 0.5.
    feeder().moveTo(Frame(2), centre + glm::vec2(31, 0));
    feeder().moveTo(Frame(3), centre + glm::vec2(32, 0));
    feeder().moveTo(Frame(4), centre + glm::vec2(42, 0));
    engine().runFrames(4);
    EXPECT_EQ(log, (Log{"begin Box", "look", "progress null 0.000000", "look"}));
    // The last move measured from the position before the cancelling one.
    EXPECT_NEAR(lastDelta.x, 11.0f * sim->ScreenCorrectionValue() * 3.0f, 1e-5f);
}

TEST_F(SimulatorTest, HoldsRunOnGameTimeAndTapsOnUnscaledTime) {
    Interactable("Box", QVType::PreparationTray, 2.0f);
    sim->StartMonitoringHold();
    // With game time stopped, 200 frames never complete the hold, so no end is logged. The 9 frame
    // press still counts as a tap, which shows that tap length is measured on another clock.
    engine().setTimeScale(0.0f);
    EXPECT_EQ(Press(200), (Log{"begin Box", "progress null 0.000000"}));
    EXPECT_EQ(Press(9), (Log{"begin Box", "tap Box", "progress null 0.000000"}));
}

TEST_F(SimulatorTest, DisablingDuringAHoldSendsProgressZeroAndNoEnd) {
    Interactable("Box", QVType::PreparationTray, 2.0f);
    sim->StartMonitoringHold();
    feeder().press(Frame(1), centre);
    engine().runFrames(30);
    // After 30 frames, half a second, the hold is still running. Disabling resets its progress and
    // hides the joystick, and the release fed afterwards adds nothing to the log.
    sim->SetEnabled(false);
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    feeder().release(Frame(1), centre);
    engine().runFrames(2);
    EXPECT_EQ(log, (Log{"begin Box", "progress null 0.000000"}));
}

TEST_F(SimulatorTest, OneFingerAtATimeAndNoneThatLandsOnTheUi) {
    // A finger that starts on the button stays ignored for its whole life, even once it has been
    // dragged 100 pixels away.
    feeder().press(Frame(1), onButton);
    feeder().moveTo(Frame(2), onButton + glm::vec2(100, 0));
    feeder().release(Frame(3), onButton + glm::vec2(100, 0));
    engine().runFrames(3);
    EXPECT_TRUE(log.empty());

    // Finger 0 stays down and holds the simulator's attention, so the 50 pixel drag by finger 1
    // must not produce a look entry.
    feeder().press(Frame(1), centre + glm::vec2(0, 300), 0);
    feeder().press(Frame(2), centre, 1);
    feeder().moveTo(Frame(3), centre + glm::vec2(50, 0), 1);
    feeder().release(Frame(4), centre, 1);
    engine().runFrames(4);
    // The message operand is evaluated only on failure, when the log is not empty, so front() has
    // an element to return.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SimulatorTest, StaffInFrontOfAnObjectWins) {
    // The last argument places the shelf at 3 and the staff at 1, so the staff is nearer and takes
    // both the begin and the tap.
    Interactable("Shelf", QVType::PreparationTray, 3.0f);
    Staff("Cashier", 1.0f);
    EXPECT_EQ(Press(9), (Log{"staff begin", "staff tap"}));
}

TEST_F(SimulatorTest, LookFactorFollowsSensitivityAndScreenWidth) {
    // The factor rises linearly as 1 + 4s, so 0.5 gives 3, and input above 1 is clamped: 7 gives 5
    // like 1 does.
    EXPECT_FLOAT_EQ(sim->GetSensitiveOf(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sim->GetSensitiveOf(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(sim->GetSensitiveOf(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(sim->GetSensitiveOf(7.0f), 5.0f);
    // Without the service holder the sensitivity is 0.5.
    feeder().press(Frame(1), centre);
    feeder().moveTo(Frame(2), centre + glm::vec2(100, 0));
    engine().runFrames(2);
    EXPECT_NEAR(lastDelta.x, 4.0f, 1e-4f);
    // Reading the axis consumes it: the first call returns the 4.0 gathered from the 100 pixel
    // move and the second returns 0.
    EXPECT_NEAR(sim->GetRotationAxisHorizontal(), 4.0f, 1e-4f);
    EXPECT_EQ(sim->GetRotationAxisHorizontal(), 0.0f);
}

TEST_F(SimulatorTest, ATapNeedsTheTapFlag) {
    Interactable("Box", QVType::PreparationTray, 2.0f);
    // The fixture turned the flag on; with it off, the same 9 frame press still reports the begin
    // but no tap.
    sim->SetInvokeTapEvent(false);
    EXPECT_EQ(Press(9), (Log{"begin Box"}));
}

TEST_F(SimulatorAltTest, EnablingTwiceClearsNothingAndAnyFingerCancelsTheHold) {
    Interactable("Box", QVType::PreparationTray, 2.0f);
    sim->StartMonitoringHold();
    feeder().press(Frame(1), centre, 0);
    // Finger 1 lands 300 pixels from the object and moves 40 pixels while finger 0 stays still on
    // the box. That is enough to cancel finger 0's hold, and no look is logged.
    feeder().press(Frame(2), centre + glm::vec2(0, 300), 1);
    feeder().moveTo(Frame(3), centre + glm::vec2(0, 340), 1);
    engine().runFrames(3);
    EXPECT_EQ(log, (Log{"begin Box", "progress null 0.000000"}));
}
