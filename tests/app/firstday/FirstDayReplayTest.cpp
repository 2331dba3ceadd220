#include "app/Host.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using QVMenuType = game::QVInteractableType::QVMenuType;

// What a failed milestone says: the content moved under the recording.
constexpr const char* kRerecord = " (if the content changed, record the day anew: scripts/record-first-day)";

// Tutorial counters the oven keeps: baking, taking out, slicing.
constexpr int kTutorialBake = 10011;
constexpr int kTutorialTakeOut = 10012;
constexpr int kTutorialSlice = 10013;
// The quest row after the empty box is thrown away.
constexpr int kTaskAfterStocking = 7;

std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The shipped first-day recording played by the host into save folders of the test's own.
class FirstDayReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pizzeria-firstday-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // `seconds` past the replay's own end: the next day starts only once the report's close has played out.
    int play(const fs::path& saves, const std::string& seconds = {}) {
        std::vector<std::string> args = {"pizzeria",   "--data",       source("data"),
                                         "--save-dir", saves.string(), "--log-level",
                                         "off",        "--replay",     source("data/replays/FirstDay.json")};
        if (!seconds.empty()) args.insert(args.end(), {"--seconds", seconds});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        return pizzeria::runHost(static_cast<int>(argv.size()), argv.data());
    }
    static std::string source(const std::string& path) {
        return std::string(PIZZERIA_SOURCE_DIR) + "/" + path;
    }

    fs::path folder;
};

TEST_F(FirstDayReplayTest, PlayedTwiceLeavesIdenticalSaveFolders) {
    ASSERT_EQ(play(folder / "a"), 0);
    ASSERT_EQ(play(folder / "b"), 0);
    const auto a = filesOf(folder / "a");
    const auto b = filesOf(folder / "b");
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs between the two runs";
    }
}

// The saves the replay leaves, read back through the archive on a fresh engine.
TEST_F(FirstDayReplayTest, MeetsItsMilestones) {
    ASSERT_EQ(play(folder / "save"), 0);
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.dataPath = source("data");
    settings.persistentDataPath = (folder / "save").string();
    engine::Engine run(settings);
    ASSERT_TRUE(game::bootGame(run));
    // The balance tables give the menu's default price.
    engine::GameObject* tables = run.createObject("StaticData");
    tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
    tables->addComponent<game::QVStaticData>();
    ASSERT_NE(engine::Resources::of(run).instantiate("Services/Managers"), nullptr);
    game::ArchiveManager& archive = *game::Managers::Instance()->Archive();
    game::ArchiveCityDataWrapper* city = archive.CurrentCityData();
    ASSERT_NE(city, nullptr) << "no city save" << kRerecord;

    EXPECT_GE(city->Task().GetCurrentWorkingTaskIndex(), kTaskAfterStocking)
        << "the store is built and the dough box picked up, opened, emptied and thrown away" << kRerecord;

    // No price was set in the store: the menu sells at its default price.
    const float price = city->MenuPrice().GetDefaultPriceOf(QVMenuType::PizzaCheese);
    ASSERT_GT(price, 0.0f);
    EXPECT_EQ(city->DailyReport().GetCustomerCount(), 1) << "one order paid" << kRerecord;
    EXPECT_NEAR(city->DailyReport().GetTotalIncome(), price, 1e-3f) << "paid at the menu price" << kRerecord;

    const auto& tutorials = archive.Tutorial();
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialBake), 1) << "baked" << kRerecord;
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialTakeOut), 1) << "taken out" << kRerecord;
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialSlice), 1) << "sliced" << kRerecord;
    // Served from the front pick-up table: nothing is left on any table's list.
    EXPECT_TRUE(city->CustomerWaitingMenu()
                    .GetAllCustomerWaitingMenus(true)
                    .value_or(game::ArchiveCityDataCustomerWaitingMenu::MenuCountTable())
                    .empty())
        << "the order is served" << kRerecord;
}

// The recording runs past closing time: the store empties, closes and shows the day's report, whose close
// starts the next day.
TEST_F(FirstDayReplayTest, TheOrderIsPickedUpAndTheDayCloses) {
    ASSERT_EQ(play(folder / "save", "760"), 0);
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.dataPath = source("data");
    settings.persistentDataPath = (folder / "save").string();
    engine::Engine run(settings);
    ASSERT_TRUE(game::bootGame(run));
    ASSERT_NE(engine::Resources::of(run).instantiate("Services/Managers"), nullptr);
    game::ArchiveCityDataWrapper* city = game::Managers::Instance()->Archive()->CurrentCityData();
    ASSERT_NE(city, nullptr) << kRerecord;
    EXPECT_EQ(city->CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll(), 0)
        << "the order is picked up" << kRerecord;
    EXPECT_FALSE(city->GlobalData().IsStoreOpened()) << "the store is closed" << kRerecord;
    EXPECT_EQ(city->DayAndNight().GetCurrentDay(), 2) << "the next day started" << kRerecord;
    EXPECT_EQ(city->DailyReport().GetCustomerCount(), 0) << "with a fresh report" << kRerecord;
}

} // namespace
