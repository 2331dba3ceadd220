/*
 * Feeds scripted touches to the pointer handlers and checks what each one reports: taps by press
 * length, swipes by distance and direction, gestures by the path they take. The handler tests
 * create one handler, enable it and attach a callback. The gesture tests wire an input manager to
 * a controller and collect its events in a log. Touches are queued relative to the present frame
 * and take effect only as the engine runs.
 */
#include "game/config/TagName.h"
#include "game/input/QVGestureController.h"
#include "game/input/QVInputHandlerSwipe.h"
#include "game/input/QVInputHandlerSwipeAllDirection.h"
#include "game/input/QVInputHandlerSwipeLeftRight.h"
#include "game/input/QVInputHandlerTap.h"
#include "game/input/QVPfMeshModifyInputRange.h"
#include "tests/game/input/InputTestSupport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace inputtest;

namespace {

class PointerHandlersTest : public InputTest {
protected:
    // Enables the handler explicitly, so no test depends on its starting state.
    template <class H> H* Handler() {
        auto* h = engine().createObject("Handler")->template addComponent<H>();
        h->SetEnabled(true);
        return h;
    }
};

} // namespace

TEST_F(PointerHandlersTest, TapsByPressLengthAndTheUiTest) {
    auto* handler = Handler<game::QVInputHandlerTap>();
    int taps = 0;
    handler->OnTap = [&taps](const glm::vec3&) { ++taps; };
    struct Row {
        const char* name;
        glm::vec2 at;
        // Length of the press: 24 frames are 0.4 seconds and 36 are 0.6, so the longest press that
        // counts as a tap lies between them.
        int frames;
        bool tagged;
        int taps;
    };
    const std::vector<Row> rows = {
        {"0.4 s", centre, 24, false, 1},
        {"0.6 s", centre, 36, false, 0},
        // A refused press does not restart the tap clock, so its release is no tap.
        {"over a button", onButton, 6, false, 0},
        {"over a button that accepts input", onButton, 6, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one button, so the tag is written for each row; otherwise a tagged row
        // would affect those after it.
        uiButton->gameObject().setTag(row.tagged ? game::TagName::TagAcceptInputOnGUI : "Untagged");
        taps = 0;
        bool started = false;
        feeder().press(Frame(1), row.at);
        feeder().release(Frame(1 + row.frames), row.at);
        // One frame delivers the press alone, so IsTouched is read while the finger is still down.
        // The later frames bring the release and one spare frame.
        engine().runFrame();
        started = handler->IsTouched();
        engine().runFrames(row.frames + 1);
        EXPECT_EQ(started, row.at == centre || row.tagged);
        EXPECT_EQ(taps, row.taps);
    }
}

TEST_F(PointerHandlersTest, FourWaySwipe) {
    engine::Screen::of(engine()).setSize(250, 500); // minimum swipe 25 px
    auto* handler = Handler<game::QVInputHandlerSwipe>();
    EXPECT_FLOAT_EQ(handler->MinSwipeDistance(), 25.0f);
    std::optional<game::QVInputHandlerSwipe::QVSwipeDirection> swiped;
    handler->OnSwipe = [&swiped](auto d) { swiped = d; };
    const glm::vec2 from(125, 250);
    // The offset (30, -40) is 50 pixels long, well past the minimum. Its vertical part is the
    // larger one and is negative, so the swipe is Down.
    feeder().drag(Frame(1), {from, from + glm::vec2(30, -40)});
    engine().runFrames(4);
    EXPECT_EQ(swiped, game::QVInputHandlerSwipe::QVSwipeDirection::Down);

    swiped.reset();
    feeder().drag(Frame(1), {from, from + glm::vec2(20, 0)});
    engine().runFrames(4);
    EXPECT_FALSE(swiped.has_value()) << "below the minimum";
}

TEST_F(PointerHandlersTest, AnalogSwipeFromThePress) {
    auto* handler = Handler<game::QVInputHandlerSwipeAllDirection>();
    // This type measures from the press point, so the two steps of 135 pixels add up: 270 / 540 =
    // 0.5. Measured from step to step, the last value would be half of that.
    handler->SetSwipeValueType(game::QVInputHandlerSwipeAllDirection::QVSwipeType::ValueFromTouch);
    float x = 0.0f;
    handler->OnSwipe = [&x](bool touched, float vx, float, float) {
        // Calls made without a touch are dropped, so x keeps the last value of the drag.
        if (touched) x = vx;
    };
    feeder().drag(Frame(1), {centre, centre + glm::vec2(135, 0), centre + glm::vec2(270, 0)});
    engine().runFrames(3);
    EXPECT_FLOAT_EQ(x, 0.5f); // a quarter of the 1080-pixel width against half of it
}

TEST_F(PointerHandlersTest, LeftRightSwipeStartedOnAColliderGivesNoValues) {
    auto* handler = Handler<game::QVInputHandlerSwipeLeftRight>();
    int values = 0;
    handler->OnSwipe = [&values](bool, float, float) { ++values; };
    // The crate lies on the centre ray, so the first drag starts on its collider. The second
    // starts 700 pixels higher, clear of the crate, and does give values.
    Box("Crate", 2.0f);
    feeder().drag(Frame(1), {centre, centre + glm::vec2(100, 0)});
    engine().runFrames(4);
    EXPECT_EQ(values, 0);
    feeder().drag(Frame(1), {centre + glm::vec2(0, 700), centre + glm::vec2(100, 700)});
    engine().runFrames(4);
    EXPECT_GT(values, 0);
    // A negative sensitivity is not stored; the setter raises it to 0.1.
    handler->SetSensitivenessX(-2.0f);
    EXPECT_FLOAT_EQ(handler->SensitivenessX(), 0.1f);
}

// The start is the end mirrored through the object's own position: with the object at x = 1 and
// the end at 0, the start is 1 + (1 - 0) = 2.
TEST_F(PointerHandlersTest, MeshInputRangeMirrorsItsEnds) {
    auto* range = engine().createObject("Range")->addComponent<game::QVPfMeshModifyInputRange>();
    range->transform().setPosition({1, 0, 0});
    EXPECT_EQ(range->GetXEndPosition(), glm::vec3(0.0f));
    EXPECT_EQ(range->GetXStartPosition(), glm::vec3(2, 0, 0));
}

namespace {

class GestureTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        engine::GameObject* o = engine().createObject("Gestures");
        // The object stays inactive while its components are added and wired, so the controller
        // finds its input manager already set when it wakes.
        o->setActive(false);
        manager = o->addComponent<game::QVPointerInputManager>();
        controller = o->addComponent<game::QVGestureController>();
        controller->inputManager = engine::Ref<game::QVPointerInputManager>(manager);
        o->setActive(true);
        controller->OnTapped.Add([this](const game::QVTapInput&) { log.push_back("tapped"); });
        controller->OnSwiped.Add([this](const game::QVSwipeInput& s) {
            log.push_back("swiped");
            lastSwipe = s;
        });
        controller->OnPotentiallySwiped.Add([this](const game::QVSwipeInput& s) {
            // The distance is cut to whole pixels, so 23.5 is logged as 23.
            log.push_back("potential " + std::to_string(static_cast<int>(s.TravelDistance)));
        });
        controller->OnReleased.Add([this](const game::QVSwipeInput& s) {
            log.push_back("released");
            released = s;
        });
        controller->OnPressed.Add([this](const game::QVSwipeInput& s) { pressedId = s.InputId; });
    }

    // Press at `start`, move through the offsets one frame apart, release on the last one a frame later.
    void Stroke(const std::vector<glm::vec2>& offsets, int releaseFrame) {
        // Offset i is reached on frame 2 + i and the release comes on frame 1 + releaseFrame, so
        // releaseFrame must be greater than the number of offsets. The offsets must not be empty,
        // because the release reads the last one.
        feeder().press(Frame(1), centre);
        for (std::size_t i = 0; i < offsets.size(); ++i)
            feeder().moveTo(Frame(2 + static_cast<int>(i)), centre + offsets[i]);
        feeder().release(Frame(1 + releaseFrame), centre + offsets.back());
        engine().runFrames(releaseFrame + 1);
    }

    game::QVPointerInputManager* manager = nullptr;
    game::QVGestureController* controller = nullptr;
    std::vector<std::string> log;
    game::QVSwipeInput lastSwipe;
    game::QVSwipeInput released;
    int pressedId = 0;
};

} // namespace

// A drift of 5 pixels in 0.1 seconds never becomes a potential swipe. The tap is reported before
// the release.
TEST_F(GestureTest, AShortDriftIsATap) {
    Stroke({{5, 0}}, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"tapped", "released"}));
}

TEST_F(GestureTest, AStraightStrokeIsASwipe) {
    // Each step is about 11.8 pixels, so the first stays under 15 and the second, at 23.5, gives
    // "potential 23". The press lasts 18 frames, or 0.3 seconds, and 200 / 0.3 is the expected
    // 666.7 pixels a second.
    std::vector<glm::vec2> points;
    for (int i = 1; i <= 17; ++i)
        points.emplace_back(200.0f * static_cast<float>(i) / 17.0f, 0.0f);
    Stroke(points, 18);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "potential 23") << "first drag step past 15 px";
    EXPECT_EQ(log[log.size() - 2], "swiped");
    EXPECT_EQ(log.back(), "released");
    EXPECT_FLOAT_EQ(lastSwipe.SwipeSameness, 1.0f);
    EXPECT_NEAR(lastSwipe.SwipeVelocity, 666.7f, 0.5f);
}

// Travel is the length of the path and not the distance from the start: 50 + 50 + 50 + 49.5 =
// 199.5 pixels, although the finger ends half a pixel from where it began. The way back pulls the
// sameness below 0.6.
TEST_F(GestureTest, AStrokeThatTurnsBackIsNoSwipe) {
    Stroke({{50, 0}, {100, 0}, {50, 0}, {0.5f, 0}}, 5);
    EXPECT_EQ(log.back(), "released");
    EXPECT_EQ(std::count(log.begin(), log.end(), "swiped"), 0);
    EXPECT_LT(released.SwipeSameness, 0.6f);
    EXPECT_NEAR(released.TravelDistance, 199.5f, 1e-3f);
}

TEST_F(GestureTest, MousePressesAreIdMinusOneAndStrayDragsChangeNothing) {
    feeder().at(Frame(1), engine::InputFeeder::mouse(engine::RawInputKind::PointerDown, 0, centre));
    feeder().at(Frame(2), engine::InputFeeder::mouse(engine::RawInputKind::PointerUp, 0, centre));
    engine().runFrames(2);
    EXPECT_EQ(pressedId, -1);

    game::QVActiveGesture gesture(7, {0, 0}, 1.0);
    // Submitting the point the gesture is already at moves its end time on but adds no sample.
    gesture.SubmitPoint({0, 0}, 2.0);
    EXPECT_EQ(gesture.Samples, 1);
    EXPECT_DOUBLE_EQ(gesture.EndTime, 2.0);
    // The local gesture above never belonged to the controller, and the mouse press has been
    // released, so none is left active.
    EXPECT_EQ(controller->ActiveGestureCount(), 0u);
}
