/*
 * Checks which pointer events AfxGlobal counts as a press. Events are queued on the feeder for
 * coming frames, the engine runs them, and a probe component samples the answer once per update,
 * so the first entry of its list belongs to Frame(1).
 */
#include "engine/input/InputFeeder.h"
#include "game/framework/util/AfxGlobal.h"
#include "tests/support/EngineTest.h"

#include <vector>

using engine::InputFeeder;
using engine::RawInputKind;

namespace {

// Records, frame by frame, whether a press went down.
class PressProbe : public engine::Component {
public:
    std::vector<bool> frames;
    void update() override { frames.push_back(game::AfxGlobal::InputSystem_WasTouchPressed()); }
};

class AfxGlobalInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = engine().createObject("Probe")->addComponent<PressProbe>();
        engine().runFrame(); // the probe's start
        // Drops what the set-up frame recorded, so that the list index and the frame offset stay
        // in step.
        probe->frames.clear();
    }
    InputFeeder& feeder() { return InputFeeder::of(engine()); }
    // Relative to the current frame count, so a test queues its events before it runs the frames.
    std::int64_t Frame(int ahead) const { return m_engine->time().frameCount + ahead; }

    PressProbe* probe = nullptr;
};

} // namespace

TEST_F(AfxGlobalInputTest, ATouchPenOrMousePressCountsInItsFrameOnly) {
    const glm::vec2 p(100, 100);
    feeder().tap(Frame(1), p, 0, 2);
    feeder().at(Frame(4), InputFeeder::pen(RawInputKind::PointerDown, p));
    feeder().at(Frame(5), InputFeeder::pen(RawInputKind::PointerUp, p));
    feeder().at(Frame(6), InputFeeder::mouse(RawInputKind::PointerDown, 1, p)); // right button
    // The right button from frame 6 has not been released, yet the left press still counts.
    feeder().at(Frame(7), InputFeeder::mouse(RawInputKind::PointerDown, 0, p));
    engine().runFrames(8);
    EXPECT_EQ(probe->frames, (std::vector<bool>{true, false, false, true, false, false, true, false}));
}

TEST_F(AfxGlobalInputTest, ASecondFingerIsNotThePrimaryTouch) {
    const glm::vec2 p(100, 100);
    feeder().press(Frame(1), p, 0);
    feeder().press(Frame(2), p, 1);
    feeder().release(Frame(3), p, 0);
    feeder().release(Frame(3), p, 1);
    // Both fingers were lifted in frame 3, so finger 1 is now the first one down and counts as
    // primary.
    feeder().press(Frame(4), p, 1);
    engine().runFrames(4);
    EXPECT_EQ(probe->frames, (std::vector<bool>{true, false, false, true}));
}
