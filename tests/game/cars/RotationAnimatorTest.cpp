#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Documents.h"
#include "game/effect/transform/ObstacleRotationByOffset.h"
#include "tests/support/EngineTest.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace carstest {
namespace {

using game::ObstacleRotationByOffset;

const char* kLinear = R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]})";

class RotationAnimatorTest : public testsupport::EngineTest {
protected:
    // A spinner whose keys turn about x at the given degrees per second for one second each, linearly.
    ObstacleRotationByOffset* spinner(std::vector<float> degreesPerSecond, bool pingPong, float speed = 1.0f,
                                      bool rotateOnce = false, float delay = 0.0f) {
        std::string keys;
        for (float d : degreesPerSecond) {
            if (!keys.empty()) keys += ", ";
            keys += fmt::format(R"({{"rotationAnglePerSecond": [{}, 0, 0], "duration": 1, "pattern": {}}})",
                                d, kLinear);
        }
        const std::string doc = fmt::format(
            R"({{"objects": [{{"name": "Wheel", "components": [{{"type": "ObstacleRotationByOffset", "fields":
            {{"_autoStart": true, "_speed": {}, "_rotationFrameIsPingPongLoop": {}, "_rotateOnce": {},
            "_rotationFrameDelayTime": {}, "_rotationFrame": [{}]}}}}]}}]}})",
            speed, pingPong ? "true" : "false", rotateOnce ? "true" : "false", delay, keys);
        engine::DocumentResult result = engine::loadDocument(engine(), nlohmann::json::parse(doc), "test");
        EXPECT_TRUE(result.ok());
        if (!result.ok()) return nullptr;
        return result.roots.front()->getComponent<ObstacleRotationByOffset>();
    }
    void frames(int n) { engine().runFrames(n); }
    // Whether the wheel shows a turn of `degrees` about x (any whole number of extra turns).
    static bool shows(ObstacleRotationByOffset* r, float degrees) {
        const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
        return std::abs(glm::dot(expected, r->transform().localRotation())) > 0.99999f;
    }
};

TEST_F(RotationAnimatorTest, SpeedScalesTheTurnAndZeroStopsWheelAndDelay) {
    // 360 degrees per second at speed 2: two turns a second, so a quarter second shows half a turn.
    ObstacleRotationByOffset* fast = spinner({360.0f}, false, 2.0f);
    frames(15);
    EXPECT_TRUE(shows(fast, 180.0f));
    frames(30); // 0.75 s
    EXPECT_EQ(fast->RotationTimes(), 1);
    EXPECT_TRUE(shows(fast, 180.0f));
    frames(30); // 1.25 s
    EXPECT_EQ(fast->RotationTimes(), 2);
    EXPECT_NEAR(fast->LastAngle().x, 720.0f, 1e-2f);

    // Speed 0 holds the delay timer too: a 0.5 s delay never runs out and the wheel never moves.
    ObstacleRotationByOffset* held = spinner({360.0f}, false, 0.0f, false, 0.5f);
    frames(120);
    EXPECT_EQ(held->CurrentIndex(), -1);
    held->SetSpeed(1.0f);
    frames(28);
    EXPECT_EQ(held->CurrentIndex(), -1);
    frames(3);
    EXPECT_EQ(held->CurrentIndex(), 0);
    held->SetSpeed(0.0f);
    const glm::quat stopped = held->transform().localRotation();
    frames(60);
    EXPECT_EQ(held->transform().localRotation(), stopped);
}

TEST_F(RotationAnimatorTest, PingPongOverTwoKeysRunsForwardBackAndStopsAfterOneCycleWhenRotatingOnce) {
    ObstacleRotationByOffset* swing = spinner({90.0f, 45.0f}, true, 1.0f, true);
    struct Step {
        int frames;
        int index;
        bool forward;
        float lastAngle;
        float shown;
    };
    // Mid-segment checks: key 0 forward, key 1 forward, key 1 back, key 0 back.
    const Step steps[] = {{30, 0, true, 0.0f, 45.0f},
                          {60, 1, true, 90.0f, 112.5f},
                          {60, 1, false, 135.0f, 112.5f},
                          {60, 0, false, 90.0f, 45.0f}};
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_EQ(swing->CurrentIndex(), s.index);
        EXPECT_EQ(swing->CurrentDirection(), s.forward);
        EXPECT_NEAR(swing->LastAngle().x, s.lastAngle, 1e-2f);
        EXPECT_TRUE(shows(swing, s.shown)) << s.shown;
    }
    EXPECT_EQ(swing->RotationTimes(), 0);
    int guard = 0;
    while (swing->RotationTimes() == 0 && guard++ < 60)
        frames(1);
    ASSERT_EQ(swing->RotationTimes(), 1);
    // Back at the start, turning forward again; it stops only on the next frame.
    EXPECT_TRUE(swing->CurrentDirection());
    EXPECT_NEAR(swing->LastAngle().x, 0.0f, 1e-2f);
    EXPECT_TRUE(swing->IsPlaying());
    frames(1);
    EXPECT_FALSE(swing->IsPlaying());
    const glm::quat rest = swing->transform().localRotation();
    frames(30);
    EXPECT_EQ(swing->transform().localRotation(), rest);
    EXPECT_FLOAT_EQ(swing->GetDurationForOneTime(), 4.0f);
}

TEST_F(RotationAnimatorTest, AccumulatedTurnsGrowUnwrappedWhileTheWheelShowsTheSameAngle) {
    ObstacleRotationByOffset* wheel = spinner({-250.0f, 400.0f}, false, 1.7f);
    for (int i = 0; i < 10000; ++i) {
        frames(1);
        const glm::vec3 start = wheel->CurrentStartAngle();
        const glm::vec3 end = wheel->CurrentEndAngle();
        const float unwrapped = start.x + (end.x - start.x) * wheel->CurrentElapsed();
        ASSERT_TRUE(shows(wheel, unwrapped)) << "frame " << i << " at " << unwrapped;
    }
    // Each cycle adds 150 degrees and nothing is wrapped: 10,000 frames at speed 1.7 are about 141 cycles.
    EXPECT_GT(wheel->RotationTimes(), 130);
    const float expectedLast =
        150.0f * static_cast<float>(wheel->RotationTimes()) + (wheel->CurrentIndex() == 1 ? -250.0f : 0.0f);
    EXPECT_NEAR(wheel->LastAngle().x, expectedLast, 0.5f);
}

TEST_F(RotationAnimatorTest, ResetBeginsAgainFromTheShownAnglesAndKeepsTheCycleCount) {
    ObstacleRotationByOffset* wheel = spinner({360.0f}, false);
    frames(70); // 420 degrees: one cycle, showing 60
    EXPECT_EQ(wheel->RotationTimes(), 1);
    wheel->ResetRotation();
    EXPECT_EQ(wheel->CurrentIndex(), -1);
    frames(1);
    EXPECT_EQ(wheel->CurrentIndex(), 0);
    EXPECT_EQ(wheel->RotationTimes(), 1);
    EXPECT_NEAR(wheel->LastAngle().x, 60.0f, 0.1f);
}

} // namespace
} // namespace carstest
