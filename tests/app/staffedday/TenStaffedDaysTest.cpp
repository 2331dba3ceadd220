#include "app/Host.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/registry/GameBoot.h"
#include "tests/app/staffedday/HostProcess.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;

constexpr int kDays = 10;
// The days run at 30 frames per second, the host's --fps: the same store day (hours, customers, staff and
// touches), in half the frames of the default 60, which keeps ten of them within a few minutes.
constexpr int kFps = 30;
// The first day's seed; each later day takes the next, so the ten days draw ten streams. Another first
// seed can be tried with PIZZERIA_TEN_DAYS_FIRST_SEED.
constexpr std::uint32_t kFirstSeed = 1;

std::uint32_t firstSeed() {
    const char* text = std::getenv("PIZZERIA_TEN_DAYS_FIRST_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : kFirstSeed;
}

staffedday::HostRun runStaffedDay(const std::filesystem::path& folder, std::uint32_t seed) {
    return staffedday::runHostCaptured(
        staffedday::staffedDayArguments(folder.string(), seed, {"--fps", std::to_string(kFps)}, "info"));
}

using staffedday::numberIn;
using staffedday::tailOf;

// Ten store days in a row on one save folder, each its own run of the host as a user would start it
// (`pizzeria --staffed-day`): the first seeds the staffed store, every morning the player buys on the
// phone the stock the store lacks of a day's worth, the stock clerk carries the boxes in, the store serves
// its customers and closes, and the next run finds the next morning. Without the purchases the second day
// runs out of dough and sauce and cannot close.
TEST(TenStaffedDaysTest, TenHostRunsOnOneFolderEachServeAndCloseTheirDay) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "pizzeria-ten-staffed-days";
    const std::filesystem::path folder = root / "save";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(folder);

    int purchases = 0;
    for (int day = 1; day <= kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const std::uint32_t seed = firstSeed() + static_cast<std::uint32_t>(day - 1);
        const staffedday::HostRun run = runStaffedDay(folder, seed);
        ASSERT_EQ(run.code, 0) << "seed " << seed << "\n" << run.summary << tailOf(run.log);
        EXPECT_NE(run.summary.find("staffed day closed"), std::string::npos) << run.summary;
        ASSERT_EQ(numberIn(run.summary, R"(store day (\d+))"), day + 1) << run.summary;
        EXPECT_GT(numberIn(run.summary, R"((\d+) orders served)"), 0) << run.summary;
        if (run.log.find("staffed day: bought boxes of stock") != std::string::npos) ++purchases;
    }
    EXPECT_GE(purchases, kDays - 1) << "every morning after the seeded one buys stock";

    // The purchases went through the order manager: the store's log of ordered boxes counts them.
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = firstSeed();
    settings.dataPath = std::string(PIZZERIA_SOURCE_DIR) + "/data";
    settings.persistentDataPath = folder.string();
    {
        engine::Engine e(settings);
        ASSERT_TRUE(game::bootGame(e));
        ASSERT_TRUE(e.scenes().openNow("scene_splash"));
        e.runFor(8.0);
        ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
        game::ArchiveCityDataWrapper& city = *game::Managers::Instance()->Archive()->CurrentCityData();
        EXPECT_EQ(city.DayAndNight().GetCurrentDay(), kDays + 1);
        for (QVType stock : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce})
            EXPECT_GT(city.Order().LogOrderCount_Get(stock), 0) << static_cast<int>(stock);
        e.sendQuit();
    }
    std::filesystem::remove_all(root);
}

} // namespace
