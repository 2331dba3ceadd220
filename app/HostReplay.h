#pragma once

#include "app/HostOptions.h"
#include "app/ReplayFile.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace pizzeria {

// Reads the --replay file and lets it pin the run: seed, frame rate, start instant and, without
// --seconds, a length of one second past its last event. An error text when the file is unusable.
std::optional<std::string> loadReplay(HostOptions& options, std::shared_ptr<const Replay>& replay);

// Sets the replay's screen and feeds its events to the engine's input feeder as the run reaches them.
void scheduleReplay(engine::Engine& engine, std::shared_ptr<const Replay> replay);

// Collects the events the feeder applies during a run, to be written out as a replay.
class ReplayRecorder {
public:
    // Starts listening; the header takes the engine's pinned seed, frame rate, start and screen.
    ReplayRecorder(engine::Engine& engine, std::uint32_t seed, const std::string& startTime);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    const Replay& recorded() const { return *m_replay; }
    // Writes atomically, so a failed write leaves an earlier recording whole.
    bool save(const std::string& path) const;

private:
    engine::Engine& m_engine;
    // The feeder's callback appends to it.
    std::shared_ptr<Replay> m_replay;
};

} // namespace pizzeria
