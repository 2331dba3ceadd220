#pragma once

#include "engine/time/DateTime.h"

#include <filesystem>
#include <optional>

namespace pizzeria {

// Where the simulated clock of the last session on a save folder stopped, kept beside the save (the game's
// parts know nothing of it). A simulated run starts at a fixed instant; a later session on the same folder
// starts where the last one stopped instead, as time goes on for a player between two sessions: otherwise
// every instant the save holds from the last session (a bake's start, a delivery due) would lie ahead of the
// new session's clock, and a pizza half baked at the quit would take the last session's length longer.
class SessionClockFile {
public:
    static constexpr const char* kFileName = "session-clock.txt";

    explicit SessionClockFile(const std::filesystem::path& saveFolder);

    // The instant kept, when it lies after `start` and within a century of it; none otherwise (no file, a
    // damaged line, an instant before the start the run was given).
    std::optional<engine::DateTime> laterThan(const engine::DateTime& start) const;
    // Written beside and moved into place, so a host killed meanwhile leaves the old line or the new one.
    void write(const engine::DateTime& stoppedAt) const;

private:
    std::filesystem::path m_path;
};

} // namespace pizzeria
