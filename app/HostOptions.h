#pragma once

#include "app/RunLength.h"
#include "engine/core/Engine.h"

#include <optional>
#include <string>

namespace pizzeria {

struct HostOptions {
    std::string dataDir = "data";
    std::string saveDir = "./savedata";
    double seconds = 60.0;
    int fps = 60;
    std::optional<std::uint32_t> seed;
    std::string startTime;
    bool realtime = false;
    std::string logLevel = "info";
    // How the publisher's advert stand-in answers: "succeed", "fail" (adverts ready, showing fails) or
    // "none" (no advert is ever ready).
    std::string ads = "succeed";
    // When set, every analytics event is appended to this file as one JSON line.
    std::string analyticsLog;
    // A recorded run to play: its seed, frame rate, start instant and screen replace the options'.
    std::string replayFile;
    // Where to write the events fed during the run, as a replay.
    std::string recordFile;
    // Seeds a staffed store when the save folder is empty, then plays the staffed day.
    bool staffedDay = false;
    // Plays the scripted first day from the first scene (a new store wants an empty save folder); the run
    // ends a second after the script's last touch.
    bool firstDay = false;
    // Writes each navigation mesh the run has to build to <data>/navmesh, where later runs load it from.
    bool storeNavMesh = false;
    // Whether --seconds was given: a replay otherwise runs until 1 s after its last event.
    bool secondsGiven = false;
};

// Fills `options` from the command line. Returns an exit code to stop with (0 after --help, 2 for a bad
// option), or nothing to go on.
std::optional<int> parseHostOptions(int argc, char** argv, HostOptions& options);
// Engine settings from the options; an error text when an option's value is unusable.
std::optional<std::string> toEngineSettings(const HostOptions& options, engine::EngineSettings& settings);

} // namespace pizzeria
