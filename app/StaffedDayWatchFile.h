#pragma once

#include "app/StaffedDayPace.h"

#include <filesystem>
#include <optional>

namespace pizzeria {

// The staffed-day player's memory of the kitchen's pace, kept in a file of its own beside the save (the
// game's parts know nothing of it), so that a session started again on the same store day goes on judging
// the kitchen where the last one stopped. One line: the store day, the orders served, the served count at
// which the watch started (-1 for none), the busy store seconds, the store clock of the last look and the
// orders waiting then.
class StaffedDayWatchFile {
public:
    static constexpr const char* kFileName = "staffed-day-watch.txt";

    explicit StaffedDayWatchFile(const std::filesystem::path& saveFolder);

    // What was kept on `day`; none without a file, for another day, or for a line that does not read as a
    // watch.
    std::optional<StaffedDayPace::Memory> read(int day) const;
    // Written beside and moved into place, so a host killed meanwhile leaves the old line or the new one.
    void write(int day, const StaffedDayPace::Memory& memory) const;

private:
    std::filesystem::path m_path;
};

} // namespace pizzeria
