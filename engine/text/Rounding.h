#pragma once

namespace engine {

// The nearest integer, ties to the even one, computed in single precision (independent of the floating-
// point environment's rounding mode). Money is rounded to cents as
// roundHalfToEven(money * 100.0f) / 100.0f, every step in float.
float roundHalfToEven(float value);

} // namespace engine
