#pragma once

#include "engine/anim/AnimationCurve.h"

#include <optional>

namespace engine {

// The named easing functions. Documents store an ease by its number, so the numbers are fixed.
enum class Ease : int {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// The ease of every tween that sets none: one smooth ease-out, used throughout.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress of a named ease at t, clamped to [0, 1]. Every ease is exactly 0 at 0 and 1 at 1;
// Back and Elastic leave [0, 1] in between.
float evaluateEase(Ease ease, float t);

// What shapes a tween's progress: a named ease, or an animation curve read across its keyed range (t = 0
// at the first key, t = 1 at the last) whose values are taken as they are.
class Easing {
public:
    Easing(Ease ease = kDefaultEase) : ease_(ease) {}
    explicit Easing(AnimationCurve curve) : curve_(std::move(curve)) {}

    float evaluate(float t) const;

    bool usesCurve() const { return curve_.has_value(); }
    // The named ease; meaningless when a curve is used.
    Ease ease() const { return ease_; }
    // The curve, or null when a named ease is used.
    const AnimationCurve* curve() const { return curve_ ? &*curve_ : nullptr; }

private:
    Ease ease_ = kDefaultEase;
    std::optional<AnimationCurve> curve_;
};

} // namespace engine
