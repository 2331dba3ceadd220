#include "engine/text/DecimalDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The exact decimal expansion of any double has at most 767 significant digits.
constexpr int kExactFractionDigits = 800;

struct Scientific {
    std::string digits;
    int exponent = 0;
};

// snprintf's "%.*e" is a correctly rounded conversion; with enough digits it is the exact value.
Scientific printScientific(double magnitude, int fractionDigits) {
    char buffer[kExactFractionDigits + 32];
    std::snprintf(buffer, sizeof buffer, "%.*e", fractionDigits, magnitude);
    Scientific result;
    const char* cursor = buffer;
    for (; *cursor != 'e' && *cursor != '\0'; ++cursor) {
        if (*cursor != '.') result.digits += *cursor;
    }
    if (*cursor == 'e') result.exponent = std::atoi(cursor + 1);
    return result;
}

} // namespace

DecimalDigits DecimalDigits::fromInteger(bool negative, std::uint64_t magnitude) {
    DecimalDigits number;
    std::string reversed;
    for (; magnitude != 0; magnitude /= 10)
        reversed += static_cast<char>('0' + magnitude % 10);
    number.digits_.assign(reversed.rbegin(), reversed.rend());
    number.scale_ = static_cast<int>(number.digits_.size());
    number.negative_ = negative;
    number.roundAt(number.scale_);
    return number;
}

DecimalDigits DecimalDigits::fromBinary(double value, int significantDigits) {
    if (!std::isfinite(value)) return {};
    const double magnitude = std::fabs(value);
    // One digit more than kept decides the rounding, unless it is a 5: then only the exact expansion tells
    // a tie (rounded away from zero) from a value just below it.
    Scientific printed = printScientific(magnitude, significantDigits);
    if (printed.digits.size() > static_cast<std::size_t>(significantDigits) &&
        printed.digits[static_cast<std::size_t>(significantDigits)] == '5') {
        printed = printScientific(magnitude, kExactFractionDigits);
    }
    DecimalDigits number;
    number.digits_ = std::move(printed.digits);
    number.scale_ = printed.exponent + 1;
    number.negative_ = std::signbit(value);
    number.roundAt(significantDigits);
    return number;
}

void DecimalDigits::roundAt(int count) {
    const int size = static_cast<int>(digits_.size());
    int kept = count < 0 ? 0 : (count < size ? count : size);
    if (count >= 0 && kept == count && kept < size && digits_[static_cast<std::size_t>(kept)] >= '5') {
        while (kept > 0 && digits_[static_cast<std::size_t>(kept - 1)] == '9')
            --kept;
        if (kept > 0) {
            ++digits_[static_cast<std::size_t>(kept - 1)];
        } else {
            ++scale_;
            digits_[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits_[static_cast<std::size_t>(kept - 1)] == '0')
            --kept;
    }
    digits_.resize(static_cast<std::size_t>(kept));
    if (digits_.empty()) {
        scale_ = 0;
        negative_ = false;
    }
}

void DecimalDigits::shiftScale(int delta) {
    if (!isZero()) scale_ += delta;
}

} // namespace engine
