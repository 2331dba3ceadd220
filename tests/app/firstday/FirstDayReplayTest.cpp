#include "app/Host.h"
#include "app/ReplayFile.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/managers/Managers.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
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

void expectSameFiles(const fs::path& left, const fs::path& right, const std::string& what) {
    const auto a = filesOf(left);
    const auto b = filesOf(right);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size()) << what;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs " << what;
    }
}

bool isTapAt(const pizzeria::ReplayEvent& down, const pizzeria::ReplayEvent& up) {
    using Phase = pizzeria::ReplayEvent::Phase;
    return down.phase == Phase::Down && up.phase == Phase::Up && down.finger == up.finger && down.x == up.x &&
           down.y == up.y;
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
    void TearDown() override {
        run.reset();
        fs::remove_all(folder);
    }

    int play(const fs::path& saves, const std::string& seconds = {},
             const std::string& replay = source("data/replays/FirstDay.json")) {
        std::vector<std::string> args = {"pizzeria",   "--data",       source("data"),
                                         "--save-dir", saves.string(), "--log-level",
                                         "off",        "--replay",     replay};
        if (!seconds.empty()) args.insert(args.end(), {"--seconds", seconds});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        return pizzeria::runHost(static_cast<int>(argv.size()), argv.data());
    }
    // The shipped recording, which ends with the report's next-day tap and then one tap where nothing
    // answers, once the next day is saved.
    static pizzeria::Replay shipped() {
        std::ifstream in(source("data/replays/FirstDay.json"), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto replay = pizzeria::parseReplay(text, error);
        EXPECT_TRUE(replay) << error;
        if (!replay) return {};
        const auto& events = replay->events;
        EXPECT_GE(events.size(), 4u);
        if (events.size() >= 4) {
            EXPECT_TRUE(isTapAt(events[events.size() - 4], events[events.size() - 3])) << "the next-day tap";
            EXPECT_TRUE(isTapAt(events[events.size() - 2], events.back())) << "the closing tap";
        }
        return *replay;
    }
    // The host's --seconds that ends a run on the frame before `frame`.
    static std::string secondsBefore(std::int64_t frame, int fps) {
        return std::to_string(static_cast<double>(frame - 1) / fps);
    }
    // The save folder read back through the archive on a fresh engine, with the balance tables.
    game::ArchiveManager& reload(const fs::path& saves) {
        engine::EngineSettings settings;
        settings.echoLog = false;
        settings.dataPath = source("data");
        settings.persistentDataPath = saves.string();
        run = std::make_unique<engine::Engine>(settings);
        EXPECT_TRUE(game::bootGame(*run));
        engine::GameObject* tables = run->createObject("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        tables->addComponent<game::QVStaticData>();
        EXPECT_NE(engine::Resources::of(*run).instantiate("Services/Managers"), nullptr);
        return *game::Managers::Instance()->Archive();
    }
    static std::string source(const std::string& path) {
        return std::string(PIZZERIA_SOURCE_DIR) + "/" + path;
    }

    fs::path folder;
    std::unique_ptr<engine::Engine> run;
};

TEST_F(FirstDayReplayTest, PlayedTwiceLeavesIdenticalSaveFolders) {
    ASSERT_EQ(play(folder / "a"), 0);
    ASSERT_EQ(play(folder / "b"), 0);
    expectSameFiles(folder / "a", folder / "b", "between the two runs");
}

// Played as it stands, the replay runs into the next morning; the saves it leaves, read back.
TEST_F(FirstDayReplayTest, MeetsItsMilestonesAndEndsOnTheNextDay) {
    ASSERT_EQ(play(folder / "save"), 0);
    game::ArchiveManager& archive = reload(folder / "save");
    game::ArchiveCityDataWrapper* city = archive.CurrentCityData();
    ASSERT_NE(city, nullptr) << "no city save" << kRerecord;

    EXPECT_GE(city->Task().GetCurrentWorkingTaskIndex(), kTaskAfterStocking)
        << "the store is built and the dough box picked up, opened, emptied and thrown away" << kRerecord;
    const auto& tutorials = archive.Tutorial();
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialBake), 1) << "baked" << kRerecord;
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialTakeOut), 1) << "taken out" << kRerecord;
    EXPECT_GE(tutorials.GetTutorialShowCountForTutorialID(kTutorialSlice), 1) << "sliced" << kRerecord;
    EXPECT_FLOAT_EQ(city->GlobalData().StoreLevel_GetCurrentExp(),
                    game::AfxNumberBalancing::StoreLevel_GetExpFromCheckoutCount(1))
        << "one order's experience" << kRerecord;
    // Served from the front pick-up table and picked up: nothing is left on any table's list.
    EXPECT_TRUE(city->CustomerWaitingMenu()
                    .GetAllCustomerWaitingMenus(true)
                    .value_or(game::ArchiveCityDataCustomerWaitingMenu::MenuCountTable())
                    .empty())
        << "the order is served" << kRerecord;
    EXPECT_EQ(city->CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll(), 0)
        << "the order is picked up" << kRerecord;

    EXPECT_FALSE(city->GlobalData().IsStoreOpened()) << "the store is closed" << kRerecord;
    EXPECT_EQ(city->DayAndNight().GetCurrentDay(), 2) << "the next day started" << kRerecord;
    EXPECT_EQ(city->DailyReport().GetCustomerCount(), 0) << "with a fresh report" << kRerecord;
}

// The recording's last tap only carries the run on into the next day: without it, run as long, the saves
// are the same.
TEST_F(FirstDayReplayTest, ItsClosingTapChangesNothing) {
    pizzeria::Replay replay = shipped();
    ASSERT_GE(replay.events.size(), 2u);
    const std::string seconds = secondsBefore(replay.lastFrame() + replay.fps + 1, replay.fps);
    replay.events.resize(replay.events.size() - 2);
    const fs::path trimmed = folder / "trimmed.json";
    std::ofstream(trimmed, std::ios::binary) << pizzeria::replayToJson(replay);

    ASSERT_EQ(play(folder / "whole"), 0);
    ASSERT_EQ(play(folder / "without", seconds, trimmed.string()), 0);
    expectSameFiles(folder / "whole", folder / "without", "with and without the closing tap");
}

// Cut short by --seconds before the report's next-day tap, the day is still the first, its report holding
// the sale.
TEST_F(FirstDayReplayTest, CutShortBeforeTheNextDayTheReportHoldsTheSale) {
    const pizzeria::Replay replay = shipped();
    ASSERT_GE(replay.events.size(), 4u);
    const std::int64_t nextDayTap = replay.events[replay.events.size() - 4].frame;
    ASSERT_EQ(play(folder / "save", secondsBefore(nextDayTap, replay.fps)), 0);
    game::ArchiveCityDataWrapper* city = reload(folder / "save").CurrentCityData();
    ASSERT_NE(city, nullptr) << "no city save" << kRerecord;

    EXPECT_EQ(city->DayAndNight().GetCurrentDay(), 1) << "the run stopped in the first day";
    EXPECT_FALSE(city->GlobalData().IsStoreOpened()) << "the store is closed" << kRerecord;
    // No price was set in the store: the menu sells at its default price.
    const float price = city->MenuPrice().GetDefaultPriceOf(QVMenuType::PizzaCheese);
    ASSERT_GT(price, 0.0f);
    EXPECT_EQ(city->DailyReport().GetCustomerCount(), 1) << "one order paid" << kRerecord;
    EXPECT_NEAR(city->DailyReport().GetTotalIncome(), price, 1e-3f) << "paid at the menu price" << kRerecord;
}

} // namespace
