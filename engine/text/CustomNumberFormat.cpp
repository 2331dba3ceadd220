#include "engine/text/CustomNumberFormat.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr int kGroupSize = 3;
constexpr int kNoZeroPlaceholder = INT_MAX;

// Skips a quoted run or an escaped character starting at `pos` (just past the opening mark).
std::size_t skipLiteral(std::string_view pattern, std::size_t pos, char mark) {
    if (mark == '\\') return pos < pattern.size() ? pos + 1 : pos;
    while (pos < pattern.size() && pattern[pos] != mark)
        ++pos;
    return pos < pattern.size() ? pos + 1 : pos;
}

// The start of section `index` (0 positive, 1 negative, 2 zero); the first section when that one is
// absent or empty.
std::size_t findSection(std::string_view pattern, int index) {
    std::size_t pos = 0;
    while (index > 0 && pos < pattern.size()) {
        const char ch = pattern[pos++];
        if (ch == '\'' || ch == '"' || ch == '\\') {
            pos = skipLiteral(pattern, pos, ch);
        } else if (ch == ';' && --index == 0) {
            return pos < pattern.size() && pattern[pos] != ';' ? pos : 0;
        }
    }
    return 0;
}

// What a section asks for, counted in digit placeholders.
struct SectionLayout {
    int digitCount = 0;                 // digit placeholders in all
    int decimalPos = -1;                // placeholders before the decimal point
    int firstZero = kNoZeroPlaceholder; // placeholders before the first "0"
    int afterLastZero = 0;              // placeholders up to and including the last "0"
    int scaleAdjust = 0;                // added to the scale: -3 for each comma dividing by 1000
    bool grouping = false;
};

SectionLayout scanSection(std::string_view pattern, std::size_t pos) {
    SectionLayout layout;
    int commaPos = -1;
    int commaCount = 0;
    while (pos < pattern.size() && pattern[pos] != ';') {
        const char ch = pattern[pos++];
        switch (ch) {
        case '0':
            layout.firstZero = std::min(layout.firstZero, layout.digitCount);
            layout.afterLastZero = ++layout.digitCount;
            break;
        case '#':
            ++layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
            break;
        case ',':
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (commaPos == layout.digitCount) {
                    ++commaCount;
                    break;
                }
                if (commaPos >= 0) layout.grouping = true;
                commaPos = layout.digitCount;
                commaCount = 1;
            }
            break;
        case '\'':
        case '"':
        case '\\':
            pos = skipLiteral(pattern, pos, ch);
            break;
        default:
            break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (commaPos >= 0) {
        if (commaPos == layout.decimalPos) {
            layout.scaleAdjust = -kGroupSize * commaCount;
        } else {
            layout.grouping = true;
        }
    }
    return layout;
}

// Walks the pattern of one section, placing the number's digits on its placeholders.
class SectionWriter {
public:
    SectionWriter(const DecimalDigits& number, const SectionLayout& layout,
                  const TextFormatSettings& separators)
        : number_(number), layout_(layout), separators_(separators),
          intZeros_(layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0),
          fracZeros_(layout.afterLastZero > layout.decimalPos ? layout.decimalPos - layout.afterLastZero : 0),
          digPos_(std::max(number.scale(), layout.decimalPos)), adjust_(number.scale() - layout.decimalPos) {}

    std::string write(std::string_view pattern, std::size_t pos, bool withSign) {
        if (withSign) out_ += '-';
        while (pos < pattern.size() && pattern[pos] != ';') {
            const char ch = pattern[pos++];
            if (adjust_ > 0 && (ch == '#' || ch == '0' || ch == '.')) writeExtraIntegerDigits();
            switch (ch) {
            case '#':
            case '0':
                writePlaceholder();
                break;
            case '.':
                writeDecimalPoint();
                break;
            case ',':
                break;
            case '\'':
            case '"':
            case '\\':
                pos = copyLiteral(pattern, pos, ch);
                break;
            default:
                out_ += ch;
                break;
            }
        }
        return std::move(out_);
    }

private:
    char nextDigit() { return next_ < number_.digits().size() ? number_.digits()[next_++] : '\0'; }
    bool digitsLeft() const { return next_ < number_.digits().size(); }

    void emitDigit(char digit) {
        out_ += digit;
        if (layout_.grouping && digPos_ > 1 && (digPos_ - 1) % kGroupSize == 0)
            out_ += separators_.groupSeparator;
    }

    // A number with more integer digits than the pattern has placeholders prints them all at the first one.
    void writeExtraIntegerDigits() {
        for (; adjust_ > 0; --adjust_, --digPos_) {
            const char digit = nextDigit();
            emitDigit(digit != '\0' ? digit : '0');
        }
    }

    void writePlaceholder() {
        char digit = '\0';
        if (adjust_ < 0) {
            ++adjust_;
            if (digPos_ <= intZeros_) digit = '0';
        } else {
            digit = nextDigit();
            if (digit == '\0' && digPos_ > fracZeros_) digit = '0';
        }
        if (digit != '\0') emitDigit(digit);
        --digPos_;
    }

    void writeDecimalPoint() {
        if (digPos_ != 0 || decimalWritten_) return;
        if (fracZeros_ < 0 || (layout_.decimalPos < layout_.digitCount && digitsLeft())) {
            out_ += separators_.decimalSeparator;
            decimalWritten_ = true;
        }
    }

    std::size_t copyLiteral(std::string_view pattern, std::size_t pos, char mark) {
        const std::size_t end = skipLiteral(pattern, pos, mark);
        const bool closed = mark != '\\' && end > pos && pattern[end - 1] == mark;
        out_.append(pattern.substr(pos, end - pos - (closed ? 1 : 0)));
        return end;
    }

    const DecimalDigits& number_;
    const SectionLayout& layout_;
    const TextFormatSettings& separators_;
    const int intZeros_;  // integer positions that must print, counted from the point
    const int fracZeros_; // minus the fraction positions that must print
    int digPos_;          // integer positions still to come; 0 at the point, negative in the fraction
    int adjust_;          // integer digits of the number minus integer placeholders of the pattern
    std::size_t next_ = 0;
    bool decimalWritten_ = false;
    std::string out_;
};

} // namespace

std::string CustomNumberFormat::format(DecimalDigits number, std::string_view pattern,
                                       const TextFormatSettings& separators) {
    std::size_t section = findSection(pattern, number.isZero() ? 2 : number.negative() ? 1 : 0);
    SectionLayout layout = scanSection(pattern, section);
    if (!number.isZero()) {
        number.shiftScale(layout.scaleAdjust);
        number.roundAt(number.scale() + layout.digitCount - layout.decimalPos);
        // A number that rounds to zero is shown through the zero section, when there is one.
        const std::size_t zeroSection = findSection(pattern, 2);
        if (number.isZero() && zeroSection != section) {
            section = zeroSection;
            layout = scanSection(pattern, section);
        }
    }
    const bool withSign = number.negative() && section == 0;
    return SectionWriter(number, layout, separators).write(pattern, section, withSign);
}

} // namespace engine
