/*
 * Converts between calendar fields, ISO 8601 text and one count of 100-ns ticks. Dates go in
 * through daysFromCivil and come out through civilFromDays, which must stay exact inverses, while
 * times of day are division and remainder on the ticks. Division truncates toward zero, so the
 * field getters rely on ticks not being negative.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Days from 0001-01-01 for a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so the leap day comes last and one formula covers the month
    // lengths. For 2024-02-29 y becomes 2023, era 5, yoe 23, doy 365 and doe 8765, which is 19782
    // days from 1970 and 738944 in the result.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 719162; // 0001-01-01 lies 719162 days before 1970-01-01
}

void civilFromDays(std::int64_t days, int& y, int& m, int& d) {
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, or the end of a year would spill into the
    // next: doe 8765 gives (8765 - 6) / 365 = 23, not 24.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Accepts digits only, with no sign or space, and leaves out untouched on failure.
bool readInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
    if (pos + len > text.size()) return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
}

} // namespace

// Nothing is range-checked: excess days and times carry over, so April 31 becomes May 1, but the
// month must be 1 to 12.
DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    const std::int64_t days = daysFromCivil(year, month, day);
    const std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * TicksPerSecond + std::int64_t{millisecond} * 10'000, kind);
}

std::optional<DateTime> DateTime::parseIso8601Utc(std::string_view text) {
    int y, mo, d, h, mi, s;
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!readInt(text, 0, 4, y) || !readInt(text, 5, 2, mo) || !readInt(text, 8, 2, d) ||
        !readInt(text, 11, 2, h) || !readInt(text, 14, 2, mi) || !readInt(text, 17, 2, s))
        return std::nullopt;
    std::size_t pos = 19;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        // The first digit is worth a tenth of a second and each later one ten times less, so ".25"
        // adds 2,000,000 + 500,000 ticks. From the eighth digit on scale is 0: finer digits are
        // accepted but dropped.
        std::int64_t scale = TicksPerSecond / 10;
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fraction += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
    }
    if (pos < text.size() && text[pos] == 'Z') ++pos;
    if (pos != text.size()) return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    DateTime result = fromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Utc).addTicks(fraction);
    if (result.day() != d) return std::nullopt; // 31 of a shorter month
    return result;
}

DateTime DateTime::addTicks(std::int64_t ticks) const {
    return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::addSeconds(double seconds) const {
    // Rounding keeps a product that falls just below a whole tick from losing it.
    return addTicks(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

DateTime DateTime::addDays(double days) const {
    return addSeconds(days * 86'400.0);
}

double DateTime::secondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps small gaps exact; present-day tick counts are too large
    // for a double to hold each one.
    return static_cast<double>(m_ticks - earlier.m_ticks) / TicksPerSecond;
}

void DateTime::civil(int& year, int& month, int& day) const {
    civilFromDays(m_ticks / TicksPerDay, year, month, day);
}

int DateTime::year() const {
    int y, m, d;
    civil(y, m, d);
    return y;
}
int DateTime::month() const {
    int y, m, d;
    civil(y, m, d);
    return m;
}
int DateTime::day() const {
    int y, m, d;
    civil(y, m, d);
    return d;
}
int DateTime::hour() const {
    return static_cast<int>((m_ticks / (TicksPerSecond * 3600)) % 24);
}
int DateTime::minute() const {
    return static_cast<int>((m_ticks / (TicksPerSecond * 60)) % 60);
}
int DateTime::second() const {
    return static_cast<int>((m_ticks / TicksPerSecond) % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>((m_ticks / 10'000) % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const {
    return static_cast<int>((m_ticks / TicksPerDay + 1) % 7);
}
int DateTime::dayOfYear() const {
    int y, m, d;
    civil(y, m, d);
    return static_cast<int>(m_ticks / TicksPerDay - daysFromCivil(y, 1, 1)) + 1;
}
DateTime DateTime::date() const {
    return DateTime(m_ticks - m_ticks % TicksPerDay, m_kind);
}
double DateTime::timeOfDaySeconds() const {
    return static_cast<double>(m_ticks % TicksPerDay) / TicksPerSecond;
}

// Ticks below a millisecond are cut, not rounded. Only Utc gets a suffix; Local and Unspecified
// values are written alike.
std::string DateTime::toIso8601() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", year(), month(), day(), hour(),
                  minute(), second(), millisecond(), m_kind == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

} // namespace engine
