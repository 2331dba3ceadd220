/*
 * Fills composite strings such as "{0:F2} of {1}" in one left-to-right pass: literal text is
 * copied, parseItem reads each brace item and NumberFormat renders its argument. The DecimalMode
 * overloads pick the separators, then forward to the overloads that take them. An item that cannot
 * be formatted is kept as written, and formatNumber falls back to the pattern, so callers get a
 * string in either case.
 */
#include "engine/text/TextFormat.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// Item indices beyond this are not read as numbers; no call passes that many arguments.
constexpr std::size_t kMaxItemIndex = 999999;

// The locale's separators belong to the run; outside a run (plain unit tests) the defaults serve.
TextFormatSettings& localeStore() {
    if (Engine* engine = Engine::tryCurrent()) return engine->store<TextFormatSettings>();
    // This object outlives the call, so separators set without an engine stay in force for later
    // calls without one, and are not carried into an engine's store.
    static TextFormatSettings outsideARun;
    return outsideARun;
}

struct FormatItem {
    bool wellFormed = false;
    std::size_t index = 0;
    std::string pattern; // braces unescaped
    std::size_t end = 0; // just past the closing brace, or where reading a malformed item stopped
};

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Reads "{index[ ...][:pattern]}" starting at the opening brace.
FormatItem parseItem(std::string_view text, std::size_t open) {
    FormatItem item;
    std::size_t pos = open + 1;
    auto stopAt = [&item](std::size_t where) {
        item.end = where;
        return item;
    };
    if (pos >= text.size() || !isDigit(text[pos])) return stopAt(pos);
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        item.index = item.index * 10 + static_cast<std::size_t>(text[pos] - '0');
        // Testing after each digit also keeps the index from overflowing on a long run of digits.
        if (item.index > kMaxItemIndex) return stopAt(pos);
    }
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos < text.size() && text[pos] == ':') {
        for (++pos; pos < text.size(); ++pos) {
            const char ch = text[pos];
            // Brace pairs are taken from the left: in "{0:{{0}}}" the first two closing braces
            // give the '}' of the pattern "{0}" and the third ends the item.
            const bool doubled = pos + 1 < text.size() && text[pos + 1] == ch;
            if (ch == '}' && !doubled) break;
            // Stopping on this brace lets the caller read it as a new item: "{0:{1}" keeps "{0:"
            // as written and then fills "{1}".
            if (ch == '{' && !doubled) return stopAt(pos);
            if (ch == '{' || ch == '}') ++pos;
            item.pattern += ch;
        }
    }
    if (pos >= text.size() || text[pos] != '}') return stopAt(pos);
    item.wellFormed = true;
    return stopAt(pos + 1);
}

} // namespace

std::string formatText(const TextFormatSettings& separators, std::string_view composite,
                       std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size());
    std::size_t pos = 0;
    while (pos < composite.size()) {
        const char ch = composite[pos];
        const bool doubled = pos + 1 < composite.size() && composite[pos + 1] == ch;
        if ((ch == '{' || ch == '}') && doubled) {
            out += ch;
            pos += 2;
            continue;
        }
        if (ch != '{') {
            out += ch;
            ++pos;
            continue;
        }
        // Whatever cannot be filled, from a malformed item to a missing argument, stays as written.
        const FormatItem item = parseItem(composite, pos);
        std::optional<std::string> text;
        if (item.wellFormed && item.index < args.size()) {
            text = NumberFormat::format(args[item.index], item.pattern, separators);
        }
        out += text ? *text : std::string(composite.substr(pos, item.end - pos));
        // The end lies at least one character past the opening brace, so the loop advances even on
        // a malformed item.
        pos = item.end;
    }
    return out;
}

std::string formatText(const TextFormatSettings& separators, std::string_view composite,
                       std::initializer_list<FormatArg> args) {
    // The span points into the braced list's array, which lives until the caller's full expression
    // ends.
    return formatText(separators, composite, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string formatText(DecimalMode mode, std::string_view composite, std::span<const FormatArg> args) {
    return formatText(TextFormat::separatorsFor(mode), composite, args);
}

std::string formatText(DecimalMode mode, std::string_view composite, std::initializer_list<FormatArg> args) {
    return formatText(TextFormat::separatorsFor(mode), composite, args);
}

std::string formatNumber(const TextFormatSettings& separators, const FormatArg& arg,
                         std::string_view pattern) {
    std::optional<std::string> text = NumberFormat::format(arg, pattern, separators);
    // A refused pattern is itself the result: 5 with "X2" gives "X2".
    return text ? std::move(*text) : std::string(pattern);
}

std::string formatNumber(DecimalMode mode, const FormatArg& arg, std::string_view pattern) {
    return formatNumber(TextFormat::separatorsFor(mode), arg, pattern);
}

std::string toString(DecimalMode mode, float value) {
    // The value must reach FormatArg as a float to be cut to 7 digits: 0.1f prints "0.1", but
    // widened to double first it would print 0.100000001490116.
    return formatNumber(mode, value, "");
}
std::string toString(DecimalMode mode, double value) {
    return formatNumber(mode, value, "");
}

const TextFormatSettings& TextFormat::separatorsFor(DecimalMode mode) {
    static const TextFormatSettings point;
    // In Locale mode the reference is to the live store, so a later setLocaleSeparators shows
    // through it.
    return mode == DecimalMode::Locale ? localeStore() : point;
}

const TextFormatSettings& TextFormat::localeSeparators() {
    return localeStore();
}

void TextFormat::setLocaleSeparators(TextFormatSettings separators) {
    localeStore() = std::move(separators);
}

} // namespace engine
