#include "engine/text/Rounding.h"

#include <cmath>

namespace engine {

float roundHalfToEven(float value) {
    // From 2^23 on every float is an integer; NaN and infinities stay as they are.
    constexpr float kFirstIntegralOnly = 8388608.0f;
    if (!(std::fabs(value) < kFirstIntegralOnly)) return value;
    float result = std::floor(value);
    const float fraction = value - result; // exact below 2^23
    const bool odd = std::fmod(result, 2.0f) != 0.0f;
    if (fraction > 0.5f || (fraction == 0.5f && odd)) result += 1.0f;
    // -0.3 rounds to -0, as the rounding of a negative amount should keep its sign.
    return std::copysign(result, value);
}

} // namespace engine
