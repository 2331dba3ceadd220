// A staffed store's whole day on the shipped content, run as fast as the machine allows: the store seeded
// through its save parts, the staff at work and the player serving the front pick-up table by touches.
// Spawning is set so the store fills to 20 customers, 3 cars and 8 staff. Reports how many simulated
// seconds run per wall second, the slowest frame with the store-clock time it came at (over the whole run and
// after start-up), how many frames took over a millisecond, and the share of the wall time each part of the
// frame took ("pct_" counters, in per cent): the engine's frame sections, and "pct_driver" for what the
// player's driver does between frames, which is the benchmark's cost rather than the game's.

#include "app/DayTally.h"
#include "app/StaffedDay.h"
#include "app/StaffedStoreSeeder.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kFirstScene = "scene_splash";
// The opening hours at the shipped clock (13 hours at 60 store seconds per second) and a little more.
constexpr double kDaySeconds = 13.0 * 3600.0 / 60.0 + 30.0;
constexpr int kPeakCustomers = 20;
constexpr int kPeakCars = 3;
// Start-up: the splash, the play scene's load with its navigation mesh, and the store's restore from the
// save.
constexpr double kStartUpSeconds = 10.0;
constexpr double kFrameGoalSeconds = 0.001;

// The slowest frame seen, and the store clock it came at.
struct SlowestFrame {
    double seconds = 0.0;
    float storeClock = 0.0f;

    void offer(double frame, float clock) {
        if (frame <= seconds) return;
        seconds = frame;
        storeClock = clock;
    }
};

// Customers arrive every second or two until 20 are inside, none is turned away for waiting orders, and
// three cars at most drive round; the rest of the store options stay as shipped.
void fillTheStore(game::QVStaticDataStoreOption& option) {
    option.MaximumCustomerToVisitStore = kPeakCustomers;
    option.ExtraCustomerCountPerSectionLevel = 0;
    option.CustomerMinimumSpawningPeriod = 1.0f;
    option.CustomerSpawningPeriodRange = {1.0f, 2.0f};
    option.CustomerMaxCountToWaitMenu = kPeakCustomers;
    option.ExtraCustomerCountToWaitMenuPerSectionLevel = 0;
    option.MaximumCustomerCarInCity = kPeakCars;
    option.CustomerCarSpawningPeriodRange = {2.0f, 4.0f};
}

engine::EngineSettings settingsFor(const std::filesystem::path& folder) {
    engine::EngineSettings s;
    s.echoLog = false;
    s.logLevel = engine::LogLevel::Error;
    s.seed = 1;
    s.dataPath = std::string(PIZZERIA_SOURCE_DIR) + "/data";
    s.persistentDataPath = folder.string();
    return s;
}

void reportShares(benchmark::State& state, const engine::FrameProfile& profile, double wall) {
    for (std::size_t i = 0; i < engine::FrameProfile::kSections; ++i) {
        const auto section = static_cast<engine::FrameSection>(i);
        state.counters[std::string("pct_") + engine::FrameProfile::name(section)] =
            100.0 * profile.seconds(section) / wall;
    }
    state.counters["pct_driver"] = 100.0 * (wall - profile.totalSeconds()) / wall;
}

float storeClock() {
    if (!game::QVGameManager::HasInstance()) return 0.0f;
    game::QVGameManagerDayAndNight* clock = game::QVGameManager::Instance()->DayAndNight();
    return clock ? clock->GetCurrentSeconds() : 0.0f;
}

void BM_StaffedStoreDay(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pizzeria-bench-store-day";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (auto error = pizzeria::seedStaffedSaveFolder(settingsFor(folder), kFirstScene)) {
            state.SkipWithError(error->c_str());
            return;
        }
        engine::Engine e(settingsFor(folder));
        game::bootGame(e);
        // Each frame's wall time, from one input phase to the next, and the store clock it ran at.
        using Clock = std::chrono::steady_clock;
        Clock::time_point last{};
        SlowestFrame slowest;
        SlowestFrame slowestAfterStartUp;
        int framesOverGoal = 0;
        e.addPhaseHandler(engine::FramePhase::Input, [&] {
            if (game::QVStaticData* tables = game::QVStaticData::Instance(); tables && tables->StoreOption)
                fillTheStore(*tables->StoreOption);
            const Clock::time_point now = Clock::now();
            if (last != Clock::time_point{}) {
                const double frame = std::chrono::duration<double>(now - last).count();
                const float clock = storeClock();
                slowest.offer(frame, clock);
                if (e.time().unscaledTime > kStartUpSeconds) slowestAfterStartUp.offer(frame, clock);
                if (frame > kFrameGoalSeconds) ++framesOverGoal;
            }
            last = now;
        });
        const pizzeria::DayTally tally(e);
        e.scenes().openNow(kFirstScene);
        pizzeria::StaffedDay day(e);
        engine::FrameProfile profile;
        engine::FrameProfile::attach(e, &profile);
        state.ResumeTiming();
        const auto wallStart = Clock::now();
        day.run(kDaySeconds);
        // How the day ended: closed, or the stage it stopped at and why.
        state.SetLabel(std::string(pizzeria::stageName(day.stage())) +
                       (day.failure().empty() ? "" : ": " + day.failure()));
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        state.PauseTiming();
        const pizzeria::DayFigures& figures = tally.figures();
        state.counters["sim_s_per_wall_s"] = e.time().unscaledTime / wall;
        state.counters["slowest_frame_ms"] = slowest.seconds * 1000.0;
        state.counters["slowest_at_store_h"] = slowest.storeClock / 3600.0f;
        state.counters["after_startup_slowest_ms"] = slowestAfterStartUp.seconds * 1000.0;
        state.counters["after_startup_slowest_at_h"] = slowestAfterStartUp.storeClock / 3600.0f;
        state.counters["frames"] = static_cast<double>(e.time().frameCount);
        state.counters["frames_over_1ms"] = framesOverGoal;
        state.counters["peak_customers"] = figures.peakCustomers;
        state.counters["peak_cars"] = figures.peakCars;
        state.counters["peak_staff"] = figures.peakStaff;
        state.counters["served"] = figures.servedTotal();
        reportShares(state, profile, wall);
        engine::FrameProfile::attach(e, nullptr);
        e.sendQuit();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StaffedStoreDay)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
