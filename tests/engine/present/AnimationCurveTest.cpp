/*
 * Checks curve evaluation between and beyond the keys, the insertion of keys, and loading from and
 * saving to JSON. Expected values come from closed forms or from simple lines, so wrapped times
 * can be followed by hand. Loading reports problems through an error string and an empty result,
 * and the last test matches parts of those messages.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr float kTol = 1e-5f;

TEST(AnimationCurve, EmptyCurveIsZeroAndSingleKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
    const AnimationCurve one({Keyframe(2.0f, 7.0f)});
    EXPECT_EQ(one.evaluate(-10.0f), 7.0f);
    EXPECT_EQ(one.evaluate(2.0f), 7.0f);
    EXPECT_EQ(one.evaluate(10.0f), 7.0f);
}

TEST(AnimationCurve, PresetsFollowTheirClosedForms) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve flat = AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    // Steps of 1/8 are exact in binary, so the loop really reaches t = 1 and tests both ends.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_NEAR(line.evaluate(t), t, kTol) << t;
        // The smoothstep polynomial, which has zero slope at both ends: t = 0.25 gives 0.1875 -
        // 0.03125 = 0.15625.
        EXPECT_NEAR(ease.evaluate(t), 3 * t * t - 2 * t * t * t, kTol) << t;
        EXPECT_EQ(flat.evaluate(t), 0.0f) << t;
    }
    EXPECT_EQ(line.keys()[0].outTangent, 1.0f);
    EXPECT_EQ(ease.keys()[0].outTangent, 0.0f);
}

TEST(AnimationCurve, ScaledSegmentUsesTangentsAsSlopes) {
    // A straight line from (2, 10) to (6, 30): slope 5 in real time units.
    const AnimationCurve line = AnimationCurve::linear(2.0f, 10.0f, 6.0f, 30.0f);
    // One unit past the first key gives 10 + 5 * 1 = 15, and 3.5 units past it give 27.5. A
    // tangent taken per segment instead of per time unit would bend the line.
    EXPECT_NEAR(line.evaluate(3.0f), 15.0f, kTol);
    EXPECT_NEAR(line.evaluate(5.5f), 27.5f, kTol);
    // Keys built from time and value only are flat: the middle key is a local peak.
    const AnimationCurve hill({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 0.0f)});
    EXPECT_NEAR(hill.evaluate(1.0f), 1.0f, kTol);
    EXPECT_LT(hill.evaluate(0.9f), 1.0f);
    EXPECT_LT(hill.evaluate(1.1f), 1.0f);
    EXPECT_NEAR(hill.evaluate(0.5f), hill.evaluate(1.5f), kTol);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::linear(1.0f, 0.0f, 3.0f, 2.0f); // value = t - 1 on [1, 3]
    // With no mode set, times outside the keys take the value of the nearest end.
    EXPECT_NEAR(curve.evaluate(-5.0f), 0.0f, kTol);
    EXPECT_NEAR(curve.evaluate(9.0f), 2.0f, kTol);

    curve.setPreWrapMode(WrapMode::Loop);
    curve.setPostWrapMode(WrapMode::Loop);
    // The keys span 2 units, so looping shifts time by multiples of 2 into [1, 3]: 3.5 becomes 1.5
    // and 6.5 becomes 2.5. Before the start, 0.5 becomes 2.5 and -2.5 becomes 1.5. The value is
    // that time minus 1.
    EXPECT_NEAR(curve.evaluate(3.5f), 0.5f, kTol);
    EXPECT_NEAR(curve.evaluate(6.5f), 1.5f, kTol);
    EXPECT_NEAR(curve.evaluate(0.5f), 1.5f, kTol);
    EXPECT_NEAR(curve.evaluate(-2.5f), 0.5f, kTol);

    curve.setPreWrapMode(WrapMode::PingPong);
    curve.setPostWrapMode(WrapMode::PingPong);
    // Ping-pong mirrors time at the ends: 3.5 is half a unit past 3 and folds back to 2.5. At 5.5
    // it has run back to 1 and forward again to 1.5. Before the start, 0.5 mirrors to 1.5 and -1.5
    // to 2.5.
    EXPECT_NEAR(curve.evaluate(3.5f), 1.5f, kTol);
    EXPECT_NEAR(curve.evaluate(5.5f), 0.5f, kTol);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, kTol);
    EXPECT_NEAR(curve.evaluate(-1.5f), 1.5f, kTol);

    // Each end wraps by its own mode.
    curve.setPreWrapMode(WrapMode::Clamp);
    EXPECT_NEAR(curve.evaluate(0.5f), 0.0f, kTol);
    EXPECT_NEAR(curve.evaluate(3.5f), 1.5f, kTol);
}

TEST(AnimationCurve, AddedKeysStaySortedAndReshapeTheCurve) {
    AnimationCurve curve;
    // The result is the index where the key landed: the second key goes in front of the first, and
    // the third between them.
    EXPECT_EQ(curve.addKey(2.0f, 4.0f), 0);
    EXPECT_EQ(curve.addKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.addKey(1.0f, 9.0f), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    EXPECT_NEAR(curve.evaluate(1.0f), 9.0f, kTol);
    EXPECT_NEAR(curve.evaluate(2.0f), 4.0f, kTol);
    // A key at an existing time goes after it; the curve jumps there rather than dividing by zero.
    EXPECT_EQ(curve.addKey(1.0f, -1.0f), 2);
    // At exactly the shared time the later key wins, while just before it the curve still
    // approaches the earlier key's 9.
    EXPECT_NEAR(curve.evaluate(1.0f), -1.0f, kTol);
    EXPECT_NEAR(curve.evaluate(0.999f), 9.0f, 1e-2f);
}

TEST(AnimationCurve, JsonRoundTripAndDefaults) {
    // The keys are out of time order and leave out some fields on purpose. They must come back
    // sorted, with missing tangents as 0 and the missing wrap mode as Clamp.
    const auto doc = nlohmann::json::parse(R"({"keys":[{"time":1,"value":2,"outTangent":0.5},
        {"time":0,"value":1,"inTangent":3,"outTangent":-1}],"postWrapMode":2})");
    std::string error;
    const auto curve = AnimationCurve::fromJson(doc, error);
    ASSERT_TRUE(curve) << error;
    ASSERT_EQ(curve->length(), 2);
    EXPECT_EQ(curve->keys()[0], Keyframe(0.0f, 1.0f, 3.0f, -1.0f));
    EXPECT_EQ(curve->keys()[1], Keyframe(1.0f, 2.0f, 0.0f, 0.5f));
    EXPECT_EQ(curve->preWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(curve->postWrapMode(), WrapMode::PingPong);

    const auto again = AnimationCurve::fromJson(curve->toJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *curve);
}

TEST(AnimationCurve, MalformedJsonIsReportedNotThrown) {
    // The texts are valid JSON, so parsing succeeds and the curve reader is what must refuse them.
    // 1e300 fits a double but not a float, which is why it is out of range. Unknown fields are
    // refused too, in a key as well as at the top.
    const char* cases[][2] = {
        {R"([1,2])", "not an object"},
        {R"({})", "no \"keys\" array"},
        {R"({"keys":{}})", "no \"keys\" array"},
        {R"({"keys":[5]})", "key 0: curve key is not an object"},
        {R"({"keys":[{"time":0,"value":0},{"value":1}]})", "key 1: curve key has no \"time\""},
        {R"({"keys":[{"time":"0","value":0}]})", "\"time\" is not a number"},
        {R"({"keys":[{"time":0,"value":0,"inTangent":null}]})", "\"inTangent\" is not a number"},
        {R"({"keys":[{"time":0,"value":1e300}]})", "out of range"},
        {R"({"keys":[{"time":0,"value":0,"weight":1}]})", "unknown field \"weight\""},
        {R"({"keys":[],"preWrapMode":7})", "unknown wrap mode 7"},
        {R"({"keys":[],"postWrapMode":1.5})", "not an integer"},
        {R"({"keys":[],"extra":true})", "unknown field \"extra\""},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(AnimationCurve::fromJson(nlohmann::json::parse(text), error)) << text;
        // Only a part of the message is matched, so the wording around it may change.
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

} // namespace
} // namespace engine
