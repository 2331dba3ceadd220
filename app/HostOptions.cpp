/*
 * Turns the command line into HostOptions with CLI11, then turns those options into engine
 * settings. Parsing writes straight into the fields, so an absent option leaves the default its
 * field was declared with. Number ranges and word lists are checked while parsing; the text of the
 * start time is checked later, in toEngineSettings. The host calls the two in that order, and a
 * replay loaded in between may replace the seed, frame rate, start time and length.
 */
#include "app/HostOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <string>

namespace pizzeria {

std::optional<int> parseHostOptions(int argc, char** argv, HostOptions& o) {
    CLI::App app{"pizzeria: runs the pizza-shop game headless, frame by frame."};
    app.add_option("--data", o.dataDir, "folder of the game's data (scenes, templates, tables, strings)")
        ->capture_default_str();
    app.add_option("--save-dir", o.saveDir, "folder of the save files (the persistent data folder)")
        ->capture_default_str();
    app.add_option("--seconds", o.seconds, "simulated seconds to run")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Checked as a number, so "nan" and "1e300" are refused without echoing them at length.
                double value = 0.0;
                // A NaN compares false with both bounds, so it would pass them; isfinite is what
                // stops it.
                if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0.0 ||
                    value > kMaxRunSeconds)
                    return "must be a number of seconds from 0 to " + std::to_string(kMaxRunSecondsWhole);
                return {};
            },
            "SECONDS"));
    // The lower bound keeps the rate from being zero, as the host divides by it to pace frames.
    // The option is held in a variable so that --replay can exclude it below.
    CLI::Option* fps = app.add_option("--fps", o.fps, "frames per simulated second")
                           ->capture_default_str()
                           ->check(CLI::Range(1, 1000));
    // The field stays empty unless the option is given, which is how the host knows to pin a seed
    // of its own when recording.
    CLI::Option* seed = app.add_option("--seed", o.seed, "pin the random stream (game code can then not reseed it)");
    CLI::Option* start = app.add_option(
        "--start-time", o.startTime, "UTC instant a simulated run starts at, ISO 8601 (default 2026-01-01T09:00:00Z)");
    app.add_flag("--realtime", o.realtime, "pace frames to the wall clock and follow the wall clock's time");
    app.add_option("--log-level", o.logLevel, "info, warning, error or off")
        ->capture_default_str()
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    app.add_option("--ads", o.ads, "advert stand-in: succeed, fail (shows fail) or none (never ready)")
        ->capture_default_str()
        ->check(CLI::IsMember({"succeed", "fail", "none"}));
    app.add_option("--analytics-log", o.analyticsLog,
                   "append every analytics event to this file, one JSON line each");
    CLI::Option* replay = app.add_option(
        "--replay", o.replayFile,
        "play a recorded run (JSON); its seed, fps, start time and screen pin the run, so --seed, --fps and "
        "--start-time cannot be given with it");
    // The run would not be the recorded one: refused rather than silently overridden or ignored.
    replay->excludes(seed)->excludes(fps)->excludes(start);
    app.add_option("--record", o.recordFile,
                   "write the touches fed during the run to this file, as a replay");
    CLI::Option* staffed = app.add_flag("--staffed-day", o.staffedDay,
                 "seed a staffed store when the save folder is empty, then play its day: the staff work, the "
                 "player serves the front pick-up table and closes the store and the daily report");
    app.add_flag("--first-day", o.firstDay,
                 "play the scripted first day by touches (from an empty save folder); with --record, "
                 "write it as a replay")
        ->excludes(replay)
        ->excludes(staffed);
    app.add_flag("--store-navmesh", o.storeNavMesh,
                 "store each navigation mesh the run builds in <data>/navmesh, for later runs to load");
    try {
        app.parse(argc, argv);
        // The value alone cannot tell: "--seconds 60" and no option at all both leave 60 in the
        // field.
        o.secondsGiven = app.count("--seconds") > 0;
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first or --help would end
        // with 2.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; the code it returns differs by kind of error and is
        // replaced by a plain 2.
        app.exit(e);
        return 2;
    }
    return std::nullopt;
}

std::optional<std::string> toEngineSettings(const HostOptions& o, engine::EngineSettings& s) {
    s.fps = o.fps;
    s.seed = o.seed;
    s.realtime = o.realtime;
    s.dataPath = o.dataDir;
    s.persistentDataPath = o.saveDir;
    // Without a start time the instant already in the settings stays as it is.
    if (!o.startTime.empty()) {
        auto start = engine::DateTime::parseIso8601Utc(o.startTime);
        if (!start) return "--start-time: not an ISO 8601 UTC instant: " + o.startTime;
        s.startInstant = *start;
    }
    // The parser lets four words through, so the last branch stands for "info".
    if (o.logLevel == "warning")
        s.logLevel = engine::LogLevel::Warning;
    else if (o.logLevel == "error")
        s.logLevel = engine::LogLevel::Error;
    else if (o.logLevel == "off")
        s.logLevel = engine::LogLevel::Off;
    else
        s.logLevel = engine::LogLevel::Info;
    return std::nullopt;
}

} // namespace pizzeria
