/*
 * Turns linear progress into eased progress, through either a named tweeny function or an
 * animation curve. Easing::evaluate picks the path: without a curve it goes to evaluateEase, which
 * settles both ends itself and passes only the values between them to evaluateInside. With a
 * curve, progress is mapped onto the curve's own time range, and the ends are whatever the curve
 * yields there.
 */
#include "engine/tween/Easing.h"

#include "engine/tween/TweenyWrap.h"

#include <algorithm>

namespace engine {

namespace {

// Running from 0 to 1 makes the eased value the progress itself, which the caller can then apply
// to a value of another type.
template <typename EasingFunction> float run(const EasingFunction& easing, float t) {
    return easing.run(t, 0.0f, 1.0f);
}

// Expects t strictly between 0 and 1; evaluateEase has already answered for the rest.
float evaluateInside(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
    case Ease::Linear:
        return run(E::linear, t);
    case Ease::InSine:
        return run(E::sinusoidalIn, t);
    case Ease::OutSine:
        return run(E::sinusoidalOut, t);
    case Ease::InOutSine:
        return run(E::sinusoidalInOut, t);
    case Ease::InQuad:
        return run(E::quadraticIn, t);
    case Ease::OutQuad:
        return run(E::quadraticOut, t);
    case Ease::InOutQuad:
        return run(E::quadraticInOut, t);
    case Ease::InCubic:
        return run(E::cubicIn, t);
    case Ease::OutCubic:
        return run(E::cubicOut, t);
    case Ease::InOutCubic:
        return run(E::cubicInOut, t);
    case Ease::InQuart:
        return run(E::quarticIn, t);
    case Ease::OutQuart:
        return run(E::quarticOut, t);
    case Ease::InOutQuart:
        return run(E::quarticInOut, t);
    case Ease::InQuint:
        return run(E::quinticIn, t);
    case Ease::OutQuint:
        return run(E::quinticOut, t);
    case Ease::InOutQuint:
        return run(E::quinticInOut, t);
    case Ease::InExpo:
        return run(E::exponentialIn, t);
    case Ease::OutExpo:
        return run(E::exponentialOut, t);
    case Ease::InOutExpo:
        return run(E::exponentialInOut, t);
    case Ease::InCirc:
        return run(E::circularIn, t);
    case Ease::OutCirc:
        return run(E::circularOut, t);
    case Ease::InOutCirc:
        return run(E::circularInOut, t);
    case Ease::InBack:
        return run(E::backIn, t);
    case Ease::OutBack:
        return run(E::backOut, t);
    case Ease::InOutBack:
        return run(E::backInOut, t);
    case Ease::InElastic:
        return run(E::elasticIn, t);
    case Ease::OutElastic:
        return run(E::elasticOut, t);
    case Ease::InOutElastic:
        return run(E::elasticInOut, t);
    case Ease::InBounce:
        return run(E::bounceIn, t);
    case Ease::OutBounce:
        return run(E::bounceOut, t);
    case Ease::InOutBounce:
        return run(E::bounceInOut, t);
    }
    return t; // a number outside the enumeration eases linearly
}

} // namespace

// The negated test also catches NaN, which compares false with everything and so gives 0.
float evaluateEase(Ease ease, float t) {
    // The exponential eases only approach their ends (2^-10 short); a tween must land on its end values.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return evaluateInside(ease, t);
}

float Easing::evaluate(float t) const {
    if (!curve_) return evaluateEase(ease_, t);
    const float s = std::clamp(t, 0.0f, 1.0f);
    // With keys from 2 to 6 seconds, t = 0.25 reads the curve at 2 + 0.25 * 4 = 3.
    return curve_->evaluate(curve_->startTime() + s * (curve_->endTime() - curve_->startTime()));
}

} // namespace engine
