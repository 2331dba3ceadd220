/*
 * Checks the components that animate an object's position, scale or colour from a list of keys,
 * and the shake component that reacts to movement. A test loads a small JSON scene, runs the
 * engine for a chosen time and reads back the transform, the material or the component's own
 * state. Where a key carries a curve, it is the straight line below and the key lasts one second,
 * so expected values follow from the elapsed seconds alone.
 */
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effect/transform/ObstacleColorChange.h"
#include "game/effect/transform/ObstacleMoveBetweenTwoPoint.h"
#include "game/effect/transform/ObstacleMoveByOffset.h"
#include "game/effect/transform/ObstacleScaleByOffset.h"
#include "game/effect/transform/QVVerticalLineShake.h"
#include "tests/game/effect/EffectTestSupport.h"

#include <fmt/format.h>

namespace effecttest {
namespace {

// Tangents of 1 at both ends make the curve the straight line value = time, so a quarter of the
// way through a key gives a quarter of its travel.
const char* kLinear = R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]})";

class TransformAnimatorTest : public EffectTest {
protected:
    // One mover with linear keys from (0, 0, 0) to (0, 1, 0) and, when asked, (0, 1, 0) to (0, 3, 0).
    engine::GameObject* mover(bool pingPong, bool twoKeys, float delay = 0.0f) {
        // Doubled braces are fmt's escape for a literal brace. The curve's own braces need none,
        // because fmt does not parse the text of an argument.
        std::string keys =
            fmt::format(R"({{"from": [0, 0, 0], "to": [0, 1, 0], "duration": 1, "pattern": {}}})", kLinear);
        if (twoKeys)
            keys += fmt::format(R"(, {{"from": [0, 1, 0], "to": [0, 3, 0], "duration": 1, "pattern": {}}})",
                                kLinear);
        return load(fmt::format(R"({{"objects": [{{"name": "Mover", "components": [{{"type":
            "ObstacleMoveBetweenTwoPoint", "fields": {{"_isPingPongLoop": {}, "_delayTime": {},
            "_frame": [{}]}}}}]}}]}})",
                                pingPong ? "true" : "false", delay, keys));
    }
};

TEST_F(TransformAnimatorTest, OneKeyRunsBackAndForthOrRestartsWithoutPingPong) {
    struct Case {
        bool pingPong;
        double seconds;
        float y;
    };
    // Ping-pong climbs during the first second and descends during the next, so 1.25 s gives 1 -
    // 0.25 = 0.75 and 2.25 s is climbing again at 0.25. Without it the key restarts at 0 after a
    // second, so 1.25 s gives 0.25.
    const Case cases[] = {
        {true, 0.5, 0.5f},  {true, 1.25, 0.75f},  {true, 1.75, 0.25f},  {true, 2.25, 0.25f},
        {false, 0.5, 0.5f}, {false, 1.25, 0.25f}, {false, 1.75, 0.75f},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = mover(c.pingPong, false);
        ASSERT_NE(object, nullptr);
        run(c.seconds);
        EXPECT_NEAR(object->transform().localPosition().y, c.y, 1e-3f)
            << "ping-pong " << c.pingPong << " at " << c.seconds << " s";
    }
}

TEST_F(TransformAnimatorTest, TwoKeysWithPingPongPlayTheLastKeyBackwardsThenTheFirst) {
    engine::GameObject* object = mover(true, true);
    auto* move = object->getComponent<game::ObstacleMoveBetweenTwoPoint>();
    struct Segment {
        int index;
        bool forward;
        float midY;
    };
    // Samples start at 0.5 s and step by a whole second, so they fall mid-segment, away from the
    // frames where index and direction change. Key 0 spans 0 to 1 with its middle at 0.5, key 1
    // spans 1 to 3 with its middle at 2.
    const Segment expected[] = {
        {0, true, 0.5f}, {1, true, 2.0f}, {1, false, 2.0f}, {0, false, 0.5f}, {0, true, 0.5f}};
    run(0.5);
    for (const Segment& segment : expected) {
        EXPECT_EQ(move->Machine().CurrentFrameIndex(), segment.index);
        EXPECT_EQ(move->Machine().CurrentDirection(), segment.forward);
        EXPECT_NEAR(object->transform().localPosition().y, segment.midY, 0.01f);
        run(1.0);
    }
}

TEST_F(TransformAnimatorTest, ALongFrameChangesOneSegmentAndShowsItsEnd) {
    engine::GameObject* object = mover(false, true);
    // The frame is longer than both one-second keys together. Carrying the time through in full
    // would wrap round to y 0.5 in key 0; index 1 with y 3 shows that one frame advances by a
    // single key and is held at that key's end.
    engine().setTimeScale(150.0f); // one frame of 2.5 s
    engine().runFrame();
    auto* move = object->getComponent<game::ObstacleMoveBetweenTwoPoint>();
    EXPECT_EQ(move->Machine().CurrentFrameIndex(), 1);
    EXPECT_FLOAT_EQ(object->transform().localPosition().y, 3.0f);
}

TEST_F(TransformAnimatorTest, NothingMovesDuringTheDelay) {
    engine::GameObject* object = mover(true, false, 2.0f);
    run(1.9);
    EXPECT_EQ(object->transform().localPosition().y, 0.0f);
    // 1.9 + 0.6 is 2.5 s, half a second past the delay, hence y 0.5. The tolerance of 0.05 equals
    // three frames of travel at one unit a second.
    run(0.6);
    EXPECT_NEAR(object->transform().localPosition().y, 0.5f, 0.05f);
}

TEST_F(TransformAnimatorTest, KeyListEditsAnswerOutOfRangeIndices) {
    engine::GameObject* object = mover(true, true);
    auto* move = object->getComponent<game::ObstacleMoveBetweenTwoPoint>();
    EXPECT_EQ(move->GetFrame(2), nullptr);
    EXPECT_FALSE(move->RemoveFrameKey(-1));
    EXPECT_TRUE(move->RemoveFrameKey(1));
    EXPECT_EQ(move->GetFrameCount(), 1);
    EXPECT_EQ(move->GetPositionInFrame(), 0.0f);
    run(0.5);
    EXPECT_NEAR(move->GetPositionInFrame(), 0.5f, 1e-3f);
}

TEST_F(TransformAnimatorTest, OffsetKeysChainFromTheWakePosition) {
    engine::GameObject* object = load(R"({"objects": [{"name": "Bob", "position": [0, 5, 0], "components": [
        {"type": "ObstacleMoveByOffset", "fields": {"_isPingPongLoop": false, "_frameOffset": [
            {"offset": [0, 1, 0]}, {"offset": [0, 1, 0]}, {"offset": [0, 1, 0]}]}}]}]})");
    const auto& frames = object->getComponent<game::ObstacleMoveByOffset>()->Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A key starts where the one before it ends, beginning at the object's own height: 5 to 6,
        // 6 to 7, 7 to 8.
        EXPECT_EQ(frames[i].from.y, 5.0f + static_cast<float>(i));
        EXPECT_EQ(frames[i].to.y, 6.0f + static_cast<float>(i));
    }
    // The keys give neither duration nor pattern, so this rests on the component's defaults: 1.5 s
    // falls half way through the key from 6 to 7.
    run(1.5);
    EXPECT_NEAR(object->transform().localPosition().y, 6.5f, 0.01f);
}

TEST_F(TransformAnimatorTest, StopScaleSnapsToTheFirstKeyStartAndStops) {
    engine::GameObject* object = load(R"({"objects": [{"name": "Pulse", "scale": [2, 2, 2], "components": [
        {"type": "ObstacleScaleByOffset", "fields": {"_frameOffset": [{"offset": [1, 1, 1]}]}}]}]})");
    auto* scale = object->getComponent<game::ObstacleScaleByOffset>();
    run(0.5);
    EXPECT_GT(object->transform().localScale().x, 2.1f);
    scale->StopScale();
    EXPECT_FALSE(scale->IsStarted());
    // Exact equality holds because the stop puts back the key's start and not a blended value. The
    // run that follows shows that nothing writes the scale afterwards.
    EXPECT_EQ(object->transform().localScale(), glm::vec3(2.0f));
    run(0.5);
    EXPECT_EQ(object->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(TransformAnimatorTest, ColourGoesToTheRenderersOwnMaterial) {
    engine::GameObject* object = load(fmt::format(R"({{"objects": [{{"name": "Lamp", "components": [
        {{"type": "MeshRenderer"}},
        {{"type": "ObstacleColorChange", "fields": {{"_frame": [
            {{"from": [1, 0, 0, 1], "to": [0, 0, 1, 1], "duration": 1, "pattern": {}}}]}}}}]}}]}})",
                                                  kLinear));
    auto shared = std::make_shared<engine::Material>("Lamp", "Standard");
    auto* renderer = object->getComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);
    run(0.5);
    EXPECT_NEAR(renderer->material()->getColor("_Color").x, 0.5f, 0.01f);
    EXPECT_NEAR(renderer->material()->getColor("_Color").z, 0.5f, 0.01f);
    EXPECT_TRUE(renderer->isInstanced(0));
    // A write to the shared material would recolour the other renderers that use it, so its colour
    // must differ from the animated one.
    EXPECT_NE(shared->getColor("_Color"), renderer->material()->getColor("_Color"));
}

TEST_F(TransformAnimatorTest, LineShakeFollowsTheMovementPerFrameOrPerPhysicsStep) {
    for (int method : {0, 1}) {
        engine::GameObject* object = load(fmt::format(R"({{"objects": [{{"name": "Hook", "components": [
            {{"type": "QVVerticalLineShake", "fields": {{"_updateMethod": {}}}}}]}}]}})",
                                                      method));
        auto* shake = object->getComponent<game::QVVerticalLineShake>();
        std::vector<float> deltas;
        // The callback refers to this iteration's vector, so the object has to be destroyed before
        // the loop body ends, or a later measurement would write to a vector that is gone.
        shake->OnUpdateVerticalLine = [&deltas](float dt) { deltas.push_back(dt); };
        engine().runFrames(3);
        object->transform().setPosition(glm::vec3(0.025f, 0.0f, 0.0f));
        // A frame at 60 fps need not hold a physics step: run to the next measurement.
        const std::size_t before = deltas.size();
        // Two frames span about 0.033 s, more than one 0.02 s physics step, so three are enough
        // for either method, and the limit ends the loop if nothing is measured.
        for (int i = 0; i < 3 && deltas.size() == before; ++i)
            engine().runFrame();
        EXPECT_NEAR(shake->CurrentMoveFactor(), 0.5f, 1e-4f);
        EXPECT_EQ(shake->CurrentDirection(), glm::vec2(-1.0f, 0.0f));
        EXPECT_NEAR(shake->GetShakePosition(1.0f).x, -0.5f, 1e-4f);
        EXPECT_NEAR(shake->GetShakePosition(3.0f).x, -0.5f, 1e-4f);
        ASSERT_FALSE(deltas.empty());
        EXPECT_NEAR(deltas.back(), method == 0 ? 1.0f / 60.0f : 0.02f, 1e-6f);
        engine().runFrames(3);
        EXPECT_EQ(shake->CurrentDirection(), glm::vec2(0.0f));
        engine().destroyImmediate(object);
    }
}

} // namespace
} // namespace effecttest
