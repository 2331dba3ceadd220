/*
 * Keeps one watch as a line of six space-separated fields, which write() puts out in the order
 * read() takes them in. What is read back is checked before it reaches the pace, so a damaged line
 * counts as no memory.
 */
#include "app/StaffedDayWatchFile.h"

#include "engine/platform/Files.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <limits>
#include <cstdint>
#include <sstream>
#include <string>

namespace pizzeria {

namespace {

// More busy store seconds than a whole day has cannot come from a watch.
constexpr float kDaySeconds = 86400.0f;

// The finite check turns away infinities and NaN.
bool withinADay(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f && seconds <= kDaySeconds;
}

} // namespace

StaffedDayWatchFile::StaffedDayWatchFile(const std::filesystem::path& saveFolder)
    : m_path(saveFolder / kFileName) {
}

std::optional<StaffedDayPace::Memory> StaffedDayWatchFile::read(int day) const {
    std::ifstream in(m_path);
    int keptDay = 0;
    int started = -1;
    StaffedDayPace::Memory memory;
    // A file that cannot be opened fails here too, at the first field.
    if (!(in >> keptDay >> memory.served >> started >> memory.busySeconds >> memory.lastLook >>
          memory.lastWaiting))
        return std::nullopt;
    // A start above the served count would make the orders served since then negative in
    // secondsPerOrder().
    if (keptDay != day || memory.served < 0 || started < -1 || started > memory.served ||
        !withinADay(memory.busySeconds) || !withinADay(memory.lastLook) || memory.lastWaiting < 0)
        return std::nullopt;
    if (started >= 0) memory.servedAtStart = started;
    return memory;
}

void StaffedDayWatchFile::write(int day, const StaffedDayPace::Memory& memory) const {
    std::ostringstream out;
    // Enough digits that every float reads back as the same value.
    out << std::setprecision(std::numeric_limits<float>::max_digits10);
    // Changing a field or its place here needs the same change in read().
    out << day << ' ' << memory.served << ' ' << memory.servedAtStart.value_or(-1) << ' ' << memory.busySeconds
        << ' ' << memory.lastLook << ' ' << memory.lastWaiting << '\n';
    const std::string line = out.str();
    engine::Files::writeAllBytesAtomic(m_path.string(),
                                       {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
}

} // namespace pizzeria
