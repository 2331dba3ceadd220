#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar instant as 100-ns ticks since 0001-01-01T00:00:00 with the kind that says how to read it.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // 9999-12-31T23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks), m_kind(kind) {}

    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // Parses "YYYY-MM-DDTHH:MM:SS[.fff][Z]" (a trailing Z or none; the instant is read as UTC).
    static std::optional<DateTime> parseIso8601Utc(std::string_view text);

    std::int64_t ticks() const { return m_ticks; }
    DateTimeKind kind() const { return m_kind; }
    DateTime withKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

    DateTime addSeconds(double seconds) const;
    DateTime addDays(double days) const;
    DateTime addTicks(std::int64_t ticks) const;
    // Seconds from `earlier` to this instant.
    double secondsSince(const DateTime& earlier) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    // 0 is Sunday.
    int dayOfWeek() const;
    int dayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime date() const;
    double timeOfDaySeconds() const;

    std::string toIso8601() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_ticks == b.m_ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_ticks <=> b.m_ticks; }

private:
    void civil(int& year, int& month, int& day) const;

    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

} // namespace engine
