#include "app/StaffedDayWatchFile.h"

#include <cmath>
#include <fstream>
#include <system_error>

namespace pizzeria {

namespace {

// More busy store seconds than a whole day has cannot come from a watch.
constexpr float kDaySeconds = 86400.0f;

} // namespace

StaffedDayWatchFile::StaffedDayWatchFile(const std::filesystem::path& saveFolder)
    : m_path(saveFolder / kFileName) {
}

std::optional<StaffedDayPace::Memory> StaffedDayWatchFile::read(int day) const {
    std::ifstream in(m_path);
    int keptDay = 0;
    int started = -1;
    StaffedDayPace::Memory memory;
    if (!(in >> keptDay >> memory.served >> started >> memory.busySeconds)) return std::nullopt;
    if (keptDay != day || memory.served < 0 || started < -1 || started > memory.served ||
        !std::isfinite(memory.busySeconds) || memory.busySeconds < 0.0f || memory.busySeconds > kDaySeconds)
        return std::nullopt;
    if (started >= 0) memory.servedAtStart = started;
    return memory;
}

void StaffedDayWatchFile::write(int day, const StaffedDayPace::Memory& memory) const {
    std::filesystem::path next = m_path;
    next += ".new";
    {
        std::ofstream out(next, std::ios::trunc);
        out << day << ' ' << memory.served << ' ' << memory.servedAtStart.value_or(-1) << ' '
            << memory.busySeconds << '\n';
        if (!out) return;
    }
    std::error_code error;
    std::filesystem::rename(next, m_path, error);
}

} // namespace pizzeria
