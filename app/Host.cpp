#include "app/Host.h"

#include "app/BootProbe.h"
#include "app/DayTally.h"
#include "app/DayDriver.h"
#include "app/FirstDay.h"
#include "app/HostOptions.h"
#include "app/HostReplay.h"
#include "app/RunProgress.h"
#include "app/SessionClockFile.h"
#include "app/StaffedDay.h"
#include "app/StaffedStoreSeeder.h"
#include "app/StartupFile.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Files.h"
#include "engine/services/PublisherService.h"
#include "engine/services/ServiceSettings.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/ControllerGame.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/managers/ServiceAccess.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace pizzeria {

namespace {

constexpr const char* kBootScene = "scene_boot";
constexpr std::uint32_t kRecordSeed = 1;
// A staffed day without --seconds stops here at the latest, whatever holds it up: over twice the shipped
// day of 13 simulated minutes.
constexpr double kStaffedDayLimitSeconds = 1800.0;
// What a staffed day takes beside its opening hours: the start-up before, the emptying and closing after.
constexpr double kStaffedDayStartSeconds = 10.0;
constexpr double kStaffedDayCloseSeconds = 60.0;

void registerBootScene(engine::Engine& e) {
    e.scenes().registerScene(kBootScene, [](engine::Engine& eng) {
        eng.createObject("Boot")->addComponent<BootProbe>();
        return true;
    });
}

// The first scene is named by data/startup.json ({"firstScene": "..."}); without a readable one there is
// nothing to play, so the host stops with the reason.
std::optional<std::string> firstSceneName(const std::string& dataDir) {
    const std::string path = engine::Files::join(dataDir, "startup.json");
    const auto text = engine::Files::readAllText(path);
    if (!text) {
        std::fprintf(stderr, "pizzeria: %s is missing or unreadable: it names the first scene to open\n",
                     path.c_str());
        return std::nullopt;
    }
    std::string error;
    auto scene = firstSceneOf(*text, error);
    if (!scene) std::fprintf(stderr, "pizzeria: %s: %s\n", path.c_str(), error.c_str());
    return scene;
}

// The publisher stand-in's adverts as the command line chose, and where analytics events go.
void configureServices(engine::Engine& e, const HostOptions& o) {
    engine::ServiceScript& script = engine::PublisherService::of(e).script();
    if (o.ads == "fail") {
        script.set("showInterstitial", engine::ServiceBehaviour::fail());
        script.set("showRewardedVideo", engine::ServiceBehaviour::fail());
    } else if (o.ads == "none") {
        script.set("showInterstitial", engine::ServiceBehaviour::fail());
        script.set("rewardedReady", engine::ServiceBehaviour::fail());
    }
    e.store<engine::ServiceSettings>().analyticsEventsPath = o.analyticsLog;
    if (o.storeNavMesh) engine::Navigation::of(e).store().setWriting(true);
}

const char* stateName(game::GameState::State state) {
    using State = game::GameState::State;
    switch (state) {
    case State::None:
        return "None";
    case State::Prepare:
        return "Prepare";
    case State::BeforePlaying:
        return "BeforePlaying";
    case State::Playing:
        return "Playing";
    case State::Pause:
        return "Pause";
    case State::Revive:
        return "Revive";
    case State::GameOver:
        return "GameOver";
    case State::PassLevel:
        return "PassLevel";
    }
    return "?";
}

// Runs the simulated time, or until the play scene reports that its level cannot be loaded.
void runFrames(engine::Engine& e, const HostOptions& o) {
    const auto frames = static_cast<std::int64_t>(o.seconds * o.fps + 0.5);
    const auto wallStart = std::chrono::steady_clock::now();
    for (std::int64_t i = 1; i <= frames; ++i) {
        e.runFrame();
        if (!game::ControllerGame::PlayStartFailure().empty()) return;
        if (o.realtime)
            std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(double(i) / o.fps));
    }
}

// The simulated seconds a staffed day should take: its opening hours at the store clock's speed, with the
// start-up and the closing. Zero until the game's tables are loaded.
double expectedStaffedDaySeconds() {
    game::QVStaticData* tables = game::QVStaticData::Instance();
    const game::QVStaticDataStoreOption* option = tables ? tables->StoreOption.get() : nullptr;
    if (!option) return 0.0;
    const double hours = option->ClosingHour - option->OpeningHour;
    return kStaffedDayStartSeconds + hours * 3600.0 / game::QVGameManagerDayAndNight::StoreClockSpeed(*option) +
           kStaffedDayCloseSeconds;
}

// How long the run should take, for the spacing of its progress lines: --seconds (or the replay's length)
// when given, else the day it plays.
double expectedRunSeconds(const HostOptions& o) {
    if (o.secondsGiven || !o.replayFile.empty()) return o.seconds;
    if (o.staffedDay) return expectedStaffedDaySeconds();
    if (o.firstDay) return FirstDay::kExpectedSeconds;
    return o.seconds;
}

// The store day the save is on, as the summary line tells it.
std::string currentStoreDay() {
    game::ArchiveManager* archive = game::services::Archive();
    game::ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    return city ? "store day " + std::to_string(city->DayAndNight().GetCurrentDay()) : "no store";
}

// An empty save folder gets its staffed store first, in a run of its own.
bool seedIfEmpty(const HostOptions& o, const engine::EngineSettings& settings,
                 const std::string& firstScene) {
    if (!isSaveFolderEmpty(o.saveDir)) return true;
    if (removeCutSeeding(o.saveDir))
        std::fprintf(stderr, "pizzeria: an earlier seeding of %s was cut short; it is seeded afresh\n",
                     o.saveDir.c_str());
    if (auto error = seedStaffedSaveFolder(settings, firstScene)) {
        std::fprintf(stderr, "pizzeria: cannot seed the staffed store: %s\n", error->c_str());
        return false;
    }
    if (o.logLevel == "info")
        std::fprintf(stderr, "pizzeria: seeded a staffed store in %s\n", o.saveDir.c_str());
    return true;
}

// Plays the staffed day; false when it stopped for another reason than the run's time running out.
bool playStaffedDay(engine::Engine& e, const HostOptions& o, const DayTally& tally, std::string& outcome) {
    StaffedDay day(e);
    const double limit = o.secondsGiven ? o.seconds : kStaffedDayLimitSeconds;
    if (day.run(limit)) {
        // A closed day is a played one only if the store served: a day that served no one while customers
        // could come went wrong, however it ended.
        if (tally.figures().servedTotal() == 0 && day.customersCouldCome()) {
            outcome = "staffed day closed without serving anyone, though customers could come";
            return false;
        }
        outcome = "staffed day closed";
        return true;
    }
    const bool outOfTime = e.time().time >= limit - 1e-6;
    if (outOfTime && o.secondsGiven) {
        outcome = "staffed day cut short by --seconds";
        return true;
    }
    outcome = "staffed day stopped: " + day.failure();
    return false;
}

// Plays the scripted first day, then a second more, as a replay of it ends. Its failure, if any.
std::optional<std::string> playFirstDay(engine::Engine& e) {
    DayDriver driver(e);
    FirstDay day(driver);
    const bool played = day.play();
    driver.runFrames(e.settings().fps);
    if (!played) return day.failure();
    return std::nullopt;
}

} // namespace

int runHost(int argc, char** argv) {
    HostOptions options;
    if (auto code = parseHostOptions(argc, argv, options)) return *code;
    std::shared_ptr<const Replay> replay;
    if (!options.replayFile.empty()) {
        if (auto error = loadReplay(options, replay)) {
            std::fprintf(stderr, "pizzeria: %s\n", error->c_str());
            return 2;
        }
    }
    // A recording is only worth keeping if it plays back the same: its seed is pinned.
    if (!options.recordFile.empty() && !options.seed) options.seed = kRecordSeed;
    if (!std::filesystem::is_directory(options.dataDir)) {
        std::fprintf(stderr, "pizzeria: data folder not found: %s\n", options.dataDir.c_str());
        return 2;
    }
    engine::EngineSettings settings;
    if (auto error = toEngineSettings(options, settings)) {
        std::fprintf(stderr, "pizzeria: %s\n", error->c_str());
        return 2;
    }
    if (!engine::Files::createDirectories(options.saveDir)) {
        std::fprintf(stderr, "pizzeria: cannot create the save folder: %s\n", options.saveDir.c_str());
        return 2;
    }
    // A save cut short by a crash leaves its temporary file; the previous save beside it is intact. Only the
    // game's own are removed: the folder may hold the user's files too.
    engine::Files::removeLeftoverTemporaries(options.saveDir, game::Define::FileNamePrefixArchive);

    const auto first = firstSceneName(options.dataDir);
    if (!first) return 2;
    if (options.staffedDay && !seedIfEmpty(options, settings, *first)) return 1;
    // A staffed session on a folder played before goes on from where the last one's clock stopped, unless
    // --start-time says where to start.
    const SessionClockFile sessionClock(options.saveDir);
    if (options.staffedDay && options.startTime.empty())
        if (const auto stopped = sessionClock.laterThan(settings.startInstant))
            settings.startInstant = *stopped;

    const auto wallStart = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    double simulated = 0.0;
    std::uint64_t draws = 0;
    std::string scene;
    std::string state;
    std::string outcome;
    std::string storeDay;
    {
        engine::Engine e(settings);
        if (!game::bootGame(e)) return 1;
        configureServices(e, options);
        registerBootScene(e);
        if (replay) scheduleReplay(e, replay);
        std::optional<ReplayRecorder> recorder;
        if (!options.recordFile.empty())
            recorder.emplace(e, *settings.seed,
                             options.startTime.empty() ? settings.startInstant.toIso8601()
                                                       : options.startTime);
        const DayTally tally(e);
        RunProgress progress(e, tally, [&options] { return expectedRunSeconds(options); });
        if (!e.scenes().openNow(*first)) {
            std::fprintf(stderr, "pizzeria: the first scene \"%s\" cannot be opened\n", first->c_str());
            return 1;
        }
        std::optional<std::string> dayStopped;
        bool played = true;
        if (options.staffedDay)
            played = playStaffedDay(e, options, tally, outcome);
        else if (options.firstDay)
            dayStopped = playFirstDay(e);
        else
            runFrames(e, options);
        progress.finish();
        if (options.staffedDay) sessionClock.write(e.clock().utcNow());
        if (const std::string failure = game::ControllerGame::PlayStartFailure(); !failure.empty()) {
            std::fprintf(stderr, "pizzeria: cannot start play: %s\n", failure.c_str());
            return 1;
        }
        if (recorder && !recorder->save(options.recordFile)) {
            std::fprintf(stderr, "pizzeria: cannot write the recording: %s\n", options.recordFile.c_str());
            return 1;
        }
        if (!played) {
            std::fprintf(stderr, "pizzeria: %s\n", outcome.c_str());
            e.sendQuit();
            return 1;
        }
        if (!outcome.empty()) outcome = "; " + outcome + "; " + progress.line();
        // What was played up to the stop is still recorded: it shows where the script lost its way.
        if (dayStopped) {
            std::fprintf(stderr, "pizzeria: the first day stopped: %s\n", dayStopped->c_str());
            return 1;
        }
        frames = e.time().frameCount;
        simulated = e.time().unscaledTime;
        draws = e.random().draws();
        scene = e.scenes().activeSceneName();
        state = stateName(game::GameState::Current().gameState());
        storeDay = currentStoreDay();
        e.sendQuit();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("pizzeria: %lld frames, %.2f simulated seconds, %.2f wall seconds, %llu random values drawn; "
                "scene %s, game state %s, %s%s\n",
                static_cast<long long>(frames), simulated, wall, static_cast<unsigned long long>(draws),
                scene.c_str(), state.c_str(), storeDay.c_str(), outcome.c_str());
    return 0;
}

} // namespace pizzeria
