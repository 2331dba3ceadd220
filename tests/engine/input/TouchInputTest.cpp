/*
 * Feeds scripted raw input into the engine and checks what reaches finger events, polled state,
 * pointer actions and the on-screen joystick. Events are queued for a frame number or a time and
 * take effect when runFrame gets there, so a test first writes its schedule and then steps through
 * it. Each check depends on how many frames have run, because presses, releases and touch phases
 * last for one frame.
 */
#include "engine/input/TouchInput.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/input/PointerAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace engine;

namespace {

class TouchInputTest : public testsupport::EngineTest {
protected:
    InputFeeder& feeder() { return InputFeeder::of(engine()); }
    // The number of the frame the next runFrame will process. Schedules count from here, so read
    // it before running any of the frames they cover.
    std::int64_t nextFrame() { return engine().time().frameCount + 1; }
};

TEST_F(TouchInputTest, PerFingerEventsForTwoFingers) {
    TouchInput& touch = TouchInput::of(engine());
    std::vector<std::string> log;
    // Builds one callback per event name. The name is copied, because the parameter is gone once
    // this lambda returns, while log is shared by reference and has to outlive the frames that
    // call back.
    auto record = [&](const char* what) {
        return [&log, what](Finger& f) {
            log.push_back(
                fmt::format("{} {} {},{}", what, f.index(), f.screenPosition().x, f.screenPosition().y));
        };
    };
    touch.addFingerDown(record("down"));
    touch.addFingerMove(record("move"));
    touch.addFingerUp(record("up"));

    // Finger 0 goes down in the first frame and finger 1 in the second, both move in the third,
    // and they lift in the fourth and fifth.
    const std::int64_t f = nextFrame();
    feeder().press(f, {10, 10}, 0);
    feeder().press(f + 1, {500, 500}, 1);
    feeder().moveTo(f + 2, {20, 10}, 0);
    feeder().moveTo(f + 2, {510, 500}, 1);
    feeder().release(f + 3, {20, 10}, 0);
    feeder().release(f + 4, {510, 500}, 1);

    // Without tracking nothing is raised, but the touches are there.
    engine().runFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(touch.activeTouches().size(), 1u);
    // Tracking starts after finger 0 went down. That press isn't raised later, so the log begins
    // with finger 1, yet finger 0's move and release are still reported.
    touch.enableTracking();
    engine().runFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 500,500", "move 0 20,10", "move 1 510,500", "up 0 20,10",
                                             "up 1 510,500"}));
    EXPECT_TRUE(touch.activeFingers().empty());
    EXPECT_FALSE(touch.finger(1).isActive());
}

// One block of checks per frame. The key press is scheduled once but gives down in its first frame
// and up in the next.
TEST_F(TouchInputTest, PolledStateFollowsTheFrames) {
    Input& input = Input::of(engine());
    const std::int64_t f = nextFrame();
    feeder().press(f, {100, 200}, 0);
    feeder().press(f + 1, {300, 300}, 1);
    feeder().moveTo(f + 1, {110, 200}, 0);
    feeder().release(f + 2, {110, 200}, 0);
    feeder().keyPress(f, KeyCode::Space);

    engine().runFrame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(0));
    EXPECT_TRUE(input.anyPressThisFrame());
    EXPECT_TRUE(input.getKeyDown(KeyCode::Space));
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);

    engine().runFrame();
    EXPECT_FALSE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getKeyUp(KeyCode::Space));
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    // The delta is the way since the last frame: (110, 200) less (100, 200).
    EXPECT_EQ(input.getTouch(0).delta, glm::vec2(10, 0));
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.mousePosition(), glm::vec3(110, 200, 0));

    engine().runFrame();
    // The first finger drives the mouse button; the second does not.
    EXPECT_TRUE(input.getMouseButtonUp(0));
    // A touch that ended stays in the list for that frame, so finger 1 is still at index 1. One
    // frame later the list has moved up and the count is 1.
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Stationary);
    engine().runFrame();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(input.getMouseButton(0));
    // An index past the end gives a touch with id 0 instead of failing.
    EXPECT_EQ(input.getTouch(7).touchId, 0);
}

TEST_F(TouchInputTest, TimedEventsAndPenAndMouse) {
    Input& input = Input::of(engine());
    feeder().atTime(0.1, InputFeeder::pen(RawInputKind::PointerDown, {5, 5}));
    feeder().atTime(0.1, InputFeeder::mouse(RawInputKind::PointerDown, 1, {7, 7}));
    // Five frames at 60 per second reach only about 0.083 s, so an event due at 0.1 s must not
    // have arrived.
    engine().runFrames(5);
    EXPECT_FALSE(input.penPresent());
    engine().runFrame(); // frame 6: 0.1 s
    EXPECT_TRUE(input.penPresent());
    EXPECT_TRUE(input.penPressedThisFrame());
    EXPECT_TRUE(input.getMouseButtonDown(1));
    // Neither the pen nor mouse button 1 may count as a press of button 0.
    EXPECT_FALSE(input.getMouseButton(0));
}

// The action is enabled only after the first frame, so the press is missed and the release is the
// first thing seen. That comes in frame 2, at 2/60 = 0.033 s, and the mouse press in frame 3, at
// 0.050 s. The touch carries a pressure, the mouse doesn't.
TEST_F(TouchInputTest, PointerActionReportsTheCompositeValue) {
    PointerAction action(engine());
    std::vector<std::string> seen;
    action.addPerformed([&](const PointerActionContext& c) {
        seen.push_back(fmt::format("{} {} {},{} {:.3f} {}", static_cast<int>(c.device), c.value.contact,
                                   c.value.position.x, c.value.position.y, c.time,
                                   c.value.pressure.has_value()));
    });
    int cancelled = 0;
    action.addCanceled([&](const PointerActionContext&) { ++cancelled; });
    const std::int64_t f = nextFrame();
    feeder().press(f, {1, 2});
    feeder().release(f + 1, {3, 4});
    feeder().at(f + 2, InputFeeder::mouse(RawInputKind::PointerDown, 0, {5, 6}));
    feeder().at(f + 2, InputFeeder::touch(RawInputKind::PointerDown, 6, {5, 6}));
    feeder().at(f + 3, InputFeeder::touch(RawInputKind::PointerCancel, 6, {5, 6}));
    engine().runFrame();
    EXPECT_TRUE(seen.empty());
    action.enable();
    engine().runFrames(3);
    // Finger 6 is beyond the five bound touches.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 false 3,4 0.033 true", "0 true 5,6 0.050 false"}));
    // A finger that isn't bound can't cancel the action either, although its cancel event was fed
    // in.
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TouchInputTest, JoystickFollowsScriptedDrags) {
    engine().createObject("EventSystem")->addComponent<EventSystem>();
    RectTransform* canvasRect = createUiObject(engine(), "Canvas");
    canvasRect->gameObject().addComponent<Canvas>();
    RectTransform* area = createUiObject(engine(), "Joystick", &canvasRect->transform());
    area->setSizeDelta({200, 200});
    // The offset is from the middle of the screen, (960, 540), so 960 - 660 = 300 and 540 - 340 =
    // 200.
    area->setAnchoredPosition({-660, -340}); // centred at screen (300, 200)
    area->gameObject().addComponent<Image>();
    auto* stick = area->gameObject().addComponent<OnScreenJoystick>();
    RectTransform* handle = createUiObject(engine(), "Handle", &area->transform());
    stick->handle = Ref<RectTransform>(handle);

    struct Step {
        glm::vec2 screen;
        glm::vec2 expected;
    };
    // The area is 200 wide, so a drag of 100 from its centre is a full push: 50 to the right gives
    // 0.5. Longer drags keep their direction but are cut to length 1. The last step is (-300, 400)
    // from the centre, 500 long, which gives (-0.6, 0.8).
    const std::vector<Step> steps = {
        {{300, 200}, {0, 0}},
        {{350, 200}, {0.5f, 0}},
        {{300, 150}, {0, -0.5f}},
        {{600, 200}, {1, 0}},
        {{300 - 300, 200 + 400}, {-0.6f, 0.8f}},
    };
    std::vector<glm::vec2> path;
    for (const Step& s : steps)
        path.push_back(s.screen);
    // The drag uses one point per frame, so the loop below runs one frame for each step.
    feeder().drag(nextFrame(), path);
    for (const Step& s : steps) {
        engine().runFrame();
        EXPECT_NEAR(stick->horizontal(), s.expected.x, 1e-5f);
        EXPECT_NEAR(stick->vertical(), s.expected.y, 1e-5f);
    }
    // The handle moves with the cut value, not the finger: -0.6 times 100.
    EXPECT_NEAR(handle->anchoredPosition().x, -60.0f, 1e-3f);
    // The frame after the last point releases the finger, and the stick springs back to zero.
    engine().runFrame();
    EXPECT_EQ(stick->direction(), glm::vec2(0));

    // Hiding while held returns it to zero.
    feeder().drag(nextFrame(), {{300, 200}, {380, 200}});
    // Two frames cover the press and the move but not the release, so the stick is still held at
    // 80 / 100 = 0.8.
    engine().runFrames(2);
    EXPECT_NEAR(stick->horizontal(), 0.8f, 1e-5f);
    stick->show(false);
    EXPECT_FALSE(stick->isShown());
    // Zero at once, with no frame run after hiding.
    EXPECT_EQ(stick->horizontal(), 0.0f);
}

// Finger 3 moves without having gone down. The move must not create a touch, and the warning names
// the finger.
TEST_F(TouchInputTest, ContradictoryTouchEventsAreIgnoredWithAWarning) {
    feeder().moveTo(nextFrame(), {1, 1}, 3);
    engine().runFrame();
    EXPECT_TRUE(engine().log().contains(LogLevel::Warning, "finger 3"));
    EXPECT_EQ(Input::of(engine()).touchCount(), 0);
}

} // namespace
