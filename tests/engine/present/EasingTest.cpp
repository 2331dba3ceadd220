/*
 * Holds evaluateEase to a separate set of formulas computed in double precision, then checks how
 * Easing works with a named ease or an AnimationCurve. The parameterised suite walks the integer
 * values of Ease, casts them back and compares the results with closedForm, which relies on
 * bounceOut for the bounce family. Further tests cover progress outside 0 to 1, overshoot, the
 * default ease and the mapping of progress onto a curve's key times.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas that meet at height 1. Since n equals d squared, the first reaches 1 at t = 1 /
// d, where the second starts at 0.5 squared + 0.75 = 1. The offsets 0.9375 and 0.984375 join the
// later ones in the same way, and t = 1 gives 0.125 squared + 0.984375 = 1.
double bounceOut(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * std::pow(t - 1.5 / d, 2) + 0.75;
    if (t < 2.5 / d) return n * std::pow(t - 2.25 / d, 2) + 0.9375;
    return n * std::pow(t - 2.625 / d, 2) + 0.984375;
}

// The textbook formulas of each ease on [0, 1].
double closedForm(Ease ease, double t) {
    // c3 is c1 + 1 so that InBack ends at c3 - c1 = 1.
    const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
    const double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
    // The in-out eases that switch formula do so in the middle, where both halves give 0.5:
    // InOutQuad has 2 * 0.25 on one side and 1 - 1 / 2 on the other.
    const bool low = t < 0.5;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return low ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
        return low ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart:
        return std::pow(t, 4);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart:
        return low ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint:
        return std::pow(t, 5);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint:
        return low ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::InExpo:
        // At t = 0 this is 2^-10, about 0.001, and not 0, so the suite checks the two ends apart
        // from the formulas.
        return std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
        return low ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return low ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack:
        // Negative while t is below c1 / c3, about 0.63; t = 0.2 gives about -0.046.
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    case Ease::InOutBack:
        return low ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                   : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
        return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
    case Ease::OutElastic:
        return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
    case Ease::InOutElastic:
        return low ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                   : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
    case Ease::InBounce:
        return 1 - bounceOut(1 - t);
    case Ease::OutBounce:
        return bounceOut(t);
    case Ease::InOutBounce:
        return low ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    }
    // A value without a case ends here. NAN fails the near comparison, so an ease added within the
    // tested range but not above is noticed.
    return NAN;
}

class EveryEase : public ::testing::TestWithParam<int> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndMatchesItsFormula) {
    const auto ease = static_cast<Ease>(GetParam());
    EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f);
    for (const float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
        EXPECT_NEAR(evaluateEase(ease, t), closedForm(ease, t), 1e-5) << "t = " << t;
    }
}

// Range excludes its end, hence the + 1. An ease declared after InOutBounce would not be run
// unless this end moves with it.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase,
                         ::testing::Range(static_cast<int>(Ease::Linear),
                                          static_cast<int>(Ease::InOutBounce) + 1));

TEST(Easing, ProgressOutsideTheUnitRangeIsClamped) {
    // Without clamping, OutBack would give about -4.29 at -0.5, and InQuad 2.25 at 1.5.
    EXPECT_EQ(evaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(evaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

TEST(Easing, BackAndElasticOvershoot) {
    float highest = 0.0f, lowest = 0.0f;
    // OutBack peaks near 1.10 at t = 0.58, and InBack mirrors it with about -0.10 at t = 0.42.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        highest = std::max({highest, evaluateEase(Ease::OutBack, t), evaluateEase(Ease::OutElastic, t)});
        lowest = std::min({lowest, evaluateEase(Ease::InBack, t), evaluateEase(Ease::InElastic, t)});
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
}

TEST(Easing, DefaultIsASmoothEaseOut) {
    const Easing easing;
    EXPECT_FALSE(easing.usesCurve());
    EXPECT_EQ(easing.ease(), kDefaultEase);
    // Faster than linear early on, arriving without overshoot.
    EXPECT_GT(easing.evaluate(0.25f), 0.25f);
    EXPECT_LE(easing.evaluate(0.99f), 1.0f);
    EXPECT_EQ(easing.evaluate(1.0f), 1.0f);
}

TEST(Easing, CurveIsReadAcrossItsKeyedRange) {
    // A height arc over two seconds: 0 at the ends, 1 in the middle.
    const Easing arc(AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f), Keyframe(2.0f, 0.0f)}));
    ASSERT_TRUE(arc.usesCurve());
    ASSERT_NE(arc.curve(), nullptr);
    EXPECT_NEAR(arc.evaluate(0.0f), 0.0f, 1e-6f);
    // Progress is stretched over the key times 0 to 2, so 0.5 reads the curve at 1 second, the top
    // of the arc.
    EXPECT_NEAR(arc.evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(arc.evaluate(1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(arc.evaluate(0.25f), arc.curve()->evaluate(0.5f), 1e-6f);

    const Easing line(AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(line.evaluate(0.3f), 0.3f, 1e-6f);
    // A curve without keys evaluates to 0.
    EXPECT_NEAR(Easing(AnimationCurve()).evaluate(0.5f), 0.0f, 1e-6f);
}

} // namespace
} // namespace engine
