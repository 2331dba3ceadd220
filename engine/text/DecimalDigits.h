#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A number as a decimal digit string: value = 0.d1 d2 d3 ... x 10^scale, with a sign.
// The digits carry no leading or trailing zeros; zero has no digits, scale 0 and no sign.
// Every rounding that decides what a text shows is done here, on decimal digits, never on binary floats.
class DecimalDigits {
public:
    // Significant digits a float and a double argument are first rounded to.
    static constexpr int kFloatDigits = 7;
    static constexpr int kDoubleDigits = 15;

    static DecimalDigits fromInteger(bool negative, std::uint64_t magnitude);
    // The value rounded to `significantDigits` digits, half away from zero, from its exact decimal
    // expansion. NaN and infinities have no digits: they give zero, and callers print them by name.
    static DecimalDigits fromBinary(double value, int significantDigits);

    // Keeps the first `count` digits, rounding half away from zero on the digit after them: with a count of 0
    // the first digit alone decides between zero and a new leading 1 (0.5 gives 1); a negative count gives
    // zero.
    void roundAt(int count);
    void shiftScale(int delta);

    bool isZero() const { return digits_.empty(); }
    bool negative() const { return negative_; }
    int scale() const { return scale_; }
    const std::string& digits() const { return digits_; }

private:
    std::string digits_;
    int scale_ = 0;
    bool negative_ = false;
};

} // namespace engine
