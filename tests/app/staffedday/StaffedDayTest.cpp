#include "app/StaffedDay.h"
#include "app/DayTally.h"
#include "app/Host.h"
#include "app/StaffedStoreSeeder.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Files.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/app/staffedday/HandedMenuWatch.h"
#include "tests/app/staffedday/HostProcess.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVStaffType = game::DescriptorElement::QVStaffType;
using Stage = pizzeria::StaffedDay::Stage;
using LastOrders = pizzeria::StaffedDay::LastOrders;

// Store seconds per game second. The shipped 60 makes the 13 opening hours last 13 simulated minutes; 195
// makes them last 4, so a day fits a test.
constexpr float kStoreClockSpeed = 195.0f;
// A busy stretch of the day: the store opens, customers, cars and delivery orders come, the kitchen cooks.
constexpr double kBusySeconds = 220.0;
// Last orders this late, and only at their hour, keep the store open through the busy stretch.
constexpr float kLateLastOrders = 20.0f;
// The shipped store clock, for the whole busy day: at the quickened one the kitchen, whose work takes game
// seconds, makes a third of its shipped day's pizzas.
constexpr float kShippedClockSpeed = 60.0f;
constexpr double kShippedDaySeconds = 1200.0;
constexpr std::uint32_t kSeed = 5;
// The store's service band runs along z 1.1 to 1.9: the customer side lies south of it.
constexpr float kServiceBandSouth = 1.1f;

struct DayRun {
    pizzeria::DayFigures figures;
    Stage stage = Stage::Starting;
    std::string failure;
    std::uint64_t draws = 0;
    int day = 0;
    std::size_t liveObjects = 0;
    std::optional<float> lastOrdersAt;
    // Finished menus handed over that no rack gave out, and those that one did.
    std::vector<staffedday::HandedMenuWatch::Short> servedShort;
    std::string servedShortText;
    int handedFromRacks = 0;
    bool openedStore = false;
    bool customersCouldCome = false;
};

// Objects active in the scene: what a leak of the day would leave behind.
std::size_t liveObjectCount(engine::Engine& e) {
    return e.findObjectsOfType<engine::Transform>().size();
}

class StaffedDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("pizzeria-staffedday-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    engine::EngineSettings settingsFor(const std::filesystem::path& folder, std::uint32_t seed) const {
        engine::EngineSettings s;
        s.echoLog = false;
        s.seed = seed;
        s.dataPath = std::string(PIZZERIA_SOURCE_DIR) + "/data";
        s.persistentDataPath = folder.string();
        return s;
    }

    void seed(const std::filesystem::path& folder, std::uint32_t seed) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(pizzeria::isSaveFolderEmpty(folder.string()));
        const auto error = pizzeria::seedStaffedSaveFolder(settingsFor(folder, seed), "scene_splash");
        ASSERT_FALSE(error) << *error;
        EXPECT_FALSE(pizzeria::isSaveFolderEmpty(folder.string()));
    }

    // Seeds the folder and plays its staffed day on the quickened clock (or `clockSpeed`) for at most
    // `seconds`.
    DayRun playDay(const std::filesystem::path& folder, std::uint32_t seedValue, double seconds,
                   float lastOrdersHour, LastOrders lastOrders = LastOrders::AtHourOrWhenBehind,
                   float clockSpeed = kStoreClockSpeed) {
        seed(folder, seedValue);
        return playOn(folder, seedValue, seconds, lastOrdersHour, lastOrders, clockSpeed);
    }

    // Plays the staffed day of a folder as it was left, for at most `seconds`.
    DayRun playOn(const std::filesystem::path& folder, std::uint32_t seedValue, double seconds,
                  float lastOrdersHour, LastOrders lastOrders = LastOrders::AtHourOrWhenBehind,
                  float clockSpeed = kStoreClockSpeed) {
        DayRun result;
        engine::Engine e(settingsFor(folder, seedValue));
        EXPECT_TRUE(game::bootGame(e));
        setClock(e, clockSpeed);
        const pizzeria::DayTally tally(e);
        const staffedday::HandedMenuWatch handed(e);
        EXPECT_TRUE(e.scenes().openNow("scene_splash"));
        pizzeria::StaffedDay day(e, lastOrdersHour, lastOrders);
        day.run(seconds);
        result.lastOrdersAt = day.lastOrdersCalledAt();
        result.openedStore = day.openedStore();
        result.customersCouldCome = day.customersCouldCome();
        result.figures = tally.figures();
        result.stage = day.stage();
        result.failure = day.failure();
        result.draws = e.random().draws();
        result.day = city().DayAndNight().GetCurrentDay();
        result.liveObjects = liveObjectCount(e);
        result.servedShort = handed.shorts();
        result.servedShortText = handed.describeShorts();
        result.handedFromRacks = handed.handedFromRacks();
        e.sendQuit();
        return result;
    }

    // Every finished menu handed over came off a rack, and there was work to judge.
    static void expectServedWhole(const DayRun& run) {
        EXPECT_TRUE(run.servedShort.empty()) << "served short:\n" << run.servedShortText;
        EXPECT_GT(run.handedFromRacks, 0);
    }

    // The start-up of a saved store, the way the staffed day reaches play, without playing.
    DayRun startSaved(const std::filesystem::path& folder, std::uint32_t seedValue) {
        DayRun result;
        engine::Engine e(settingsFor(folder, seedValue));
        EXPECT_TRUE(game::bootGame(e));
        setClock(e, kStoreClockSpeed);
        EXPECT_TRUE(e.scenes().openNow("scene_splash"));
        pizzeria::StaffedDay day(e);
        day.driver().waitUntil(
            [&] { return e.scenes().activeSceneName() == "scene_play" && day.driver().player(); }, 30.0);
        day.driver().waitUntil([] { return false; }, kSettle);
        result.day = city().DayAndNight().GetCurrentDay();
        result.liveObjects = liveObjectCount(e);
        e.sendQuit();
        return result;
    }

    static game::ArchiveCityDataWrapper& city() {
        return *game::Managers::Instance()->Archive()->CurrentCityData();
    }

    // The store clock's speed, set once the balance tables are loaded (setting it again changes nothing).
    static void setClock(engine::Engine& e, float speed) {
        e.addPhaseHandler(engine::FramePhase::Input, [speed] {
            game::QVStaticData* tables = game::QVStaticData::Instance();
            if (tables && tables->StoreOption) tables->StoreOption->TimeSpeedForStore = speed;
        });
    }

    // Every file of the folder, by its path inside it.
    static std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }

    // Boots the game on its save folder and runs until the play scene is open.
    static bool openThePlayScene(engine::Engine& e) {
        if (!game::bootGame(e) || !e.scenes().openNow("scene_splash")) return false;
        e.runFor(8.0);
        return e.scenes().activeSceneName() == "scene_play";
    }

    // Runs the host's staffed day on `folder` (log off, seed 3) with more arguments.
    static int host(const std::string& folder, const std::vector<std::string>& more) {
        return staffedday::runHostWith(staffedday::staffedDayArguments(folder, 3, more));
    }

    // The settle time StaffedDay gives the play scene before it plays.
    static constexpr double kSettle = 3.0;
    std::filesystem::path root;
};

TEST_F(StaffedDayTest, TheSeededSaveLoadsAsAStaffedOpenStore) {
    seed(root / "save", kSeed);
    engine::Engine e(settingsFor(root / "save", kSeed));
    ASSERT_TRUE(openThePlayScene(e));
    game::ArchiveCityDataGlobal& global = city().GlobalData();
    EXPECT_TRUE(global.IsStoreOpened());
    EXPECT_TRUE(global.StoreService_IsOpened(game::DescriptorElement::QVStoreServiceType::DriveThru));
    EXPECT_TRUE(global.StoreService_IsOpened(game::DescriptorElement::QVStoreServiceType::Delivery));
    EXPECT_TRUE(city().Task().IsAllTaskCleared());
    EXPECT_TRUE(city().MenuPrice().IsMenuAcquired(game::QVInteractableType::QVMenuType::PizzaPepperoni));
    EXPECT_GE(game::Managers::Instance()->Archive()->Items().GetMoney(), 50000.0f);
    EXPECT_GE(city().StockContainerBox().GetAllBoxes().size(), 14u) << "three or four full boxes per ingredient";
    game::ArchiveCityDataStaff& staff = city().Staff();
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(QVStaffType::Cashier1), QVType::Counter_FrontDesk1);
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(QVStaffType::Cashier2), QVType::Counter_DriveThru1);
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(QVStaffType::Cashier3), QVType::Counter_Delivery1);
    EXPECT_NE(staff.Chef_GetWorkingMachine(QVStaffType::Chef1), 0u);
    EXPECT_NE(staff.Chef_GetWorkingMachine(QVStaffType::Chef2), 0u);
    EXPECT_NE(staff.Chef_GetWorkingMachine(QVStaffType::Chef1),
              staff.Chef_GetWorkingMachine(QVStaffType::Chef2));
    for (QVStaffType hire : {QVStaffType::StockClerk1, QVStaffType::Busser1, QVStaffType::Busser2})
        EXPECT_TRUE(staff.IsStaffHiredPermanantly(hire)) << static_cast<int>(hire);
    e.sendQuit();
}

// The same seed and touches give the same run, byte for byte in its saves; on the way the staff do the
// store's work and the player serves the front pick-up table.
TEST_F(StaffedDayTest, TwoRunsOfOneSeedLeaveIdenticalSavesAndTheStaffDoTheWork) {
    const DayRun first = playDay(root / "a", kSeed, kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    const DayRun second = playDay(root / "b", kSeed, kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    EXPECT_EQ(first.stage, Stage::Failed) << "the busy stretch ends before closing";
    EXPECT_TRUE(first.failure.starts_with("the day did not reach its closing")) << first.failure;

    const auto a = filesOf(root / "a");
    const auto b = filesOf(root / "b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs";
    }
    EXPECT_GT(first.draws, 0u);
    EXPECT_EQ(first.draws, second.draws);

    const pizzeria::DayFigures& figures = first.figures;
    EXPECT_GT(figures.checkouts, 0);
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_DriveThru), 0) << "cars served by their cashier";
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_Delivery), 0)
        << "delivery bags served by their cashier";
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_Front), 0) << "the player served the front table";
    EXPECT_GT(figures.busserTrays, 0) << "bussers cleared the dining tables";
    EXPECT_GT(figures.busserTips, 0.0f) << "and took the tips left there";
    EXPECT_GT(figures.restockedUnits, 0) << "the stock clerk restocked the machines";
    EXPECT_GE(figures.peakStaff, 7);
    expectServedWhole(first);
}

// Customers, orders and tips draw from the stream: another seed is another run.
TEST_F(StaffedDayTest, AnotherSeedLeavesDifferentSaves) {
    const DayRun first = playDay(root / "a", kSeed, kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    const DayRun other = playDay(root / "b", kSeed + 1, kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    EXPECT_NE(filesOf(root / "a"), filesOf(root / "b"));
    EXPECT_NE(first.draws, other.draws);
}

// Last orders at opening: the store stays empty, so at closing time the player closes the store and the
// daily report, and the next day opens in the same run. What the day created is gone: the reloaded store
// holds as many live objects as a fresh start on the saved next day.
TEST_F(StaffedDayTest, ADayWithLastOrdersAtOpeningClosesAndReloadsToTheMorningCount) {
    const DayRun day = playDay(root / "a", kSeed, 600.0, 8.0f);
    ASSERT_EQ(day.stage, Stage::Closed) << day.failure;
    EXPECT_EQ(day.day, 2);
    const DayRun morning = startSaved(root / "a", kSeed);
    EXPECT_EQ(morning.day, 2);
    EXPECT_EQ(day.liveObjects, morning.liveObjects);
    EXPECT_FALSE(day.customersCouldCome);
}

// Last orders a quarter hour after the store's clock starts, minutes after play begins: a store open to
// customers for minutes may see no one, and a day that then closes having served no one is not a day
// customers could come to.
TEST_F(StaffedDayTest, AStoreOpenMinutesBeforeLastOrdersIsNotOneCustomersCouldComeTo) {
    const float start = game::ArchiveCityDataDayAndNight::DefaultStartSeconds / 3600.0f;
    const DayRun day = playDay(root / "a", kSeed, 600.0, start + 0.25f, LastOrders::AtHour);
    ASSERT_EQ(day.stage, Stage::Closed) << day.failure;
    EXPECT_FALSE(day.customersCouldCome);
}

// The next morning finds the store closed: the player turns the open sign to open, and the staff and the
// player serve the customers who come.
TEST_F(StaffedDayTest, TheNextMorningThePlayerOpensTheStoreAndServes) {
    const DayRun first = playDay(root / "a", kSeed, 600.0, 8.0f);
    ASSERT_EQ(first.stage, Stage::Closed) << first.failure;
    const DayRun next = playOn(root / "a", kSeed, kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    EXPECT_TRUE(next.openedStore);
    EXPECT_TRUE(next.customersCouldCome);
    EXPECT_GT(next.figures.checkouts, 0);
    EXPECT_GT(next.figures.servedTotal(), 0);
}

// The seeded tables stand on the customer side, south of the service band, clear of the kitchen's passage,
// and each chair's entering point lies on the mesh, off every wall and obstacle margin.
TEST_F(StaffedDayTest, TheSeededTablesStandOnTheCustomerSideWithTheirChairsReachable) {
    seed(root / "save", kSeed);
    engine::Engine e(settingsFor(root / "save", kSeed));
    ASSERT_TRUE(openThePlayScene(e));
    const auto tables = e.findObjectsOfType<game::QVPfTableBase>();
    EXPECT_EQ(tables.size(), 4u) << "the two shipped tables and the two seeded ones";
    engine::Navigation& nav = engine::Navigation::of(e);
    for (game::QVPfTableBase* table : tables) {
        const glm::vec3 at = table->transform().position();
        EXPECT_LT(at.z, kServiceBandSouth) << table->gameObject().name() << " at x " << at.x;
        for (int chair = 0; chair < table->GetChairCount(); ++chair) {
            const engine::Transform* entering = table->GetChairEnteringPoint(chair);
            ASSERT_NE(entering, nullptr);
            EXPECT_TRUE(nav.isOnNavMesh(entering->position()))
                << table->gameObject().name() << " at x " << at.x << ", chair " << chair;
        }
    }
    e.sendQuit();
}

// A busy day on the shipped clock with last orders set for 18:00, over twelve seeds from empty folders. Customers, cars and
// delivery orders come until the waiting orders reach their caps, and the kitchen cannot make them all by
// closing time, when the staff go home: the player calls last orders as soon as the orders waiting would run
// past closing at the kitchen's pace, every paid order is served, the store and the daily report close, and
// the next morning reloads to the morning's live-object count.
class StaffedBusyDayTest : public StaffedDayTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(StaffedBusyDayTest, ABusyDayWithLastOrdersAt18ClosesAndReloadsToTheMorningCount) {
    const std::uint32_t seedValue = GetParam();
    const DayRun day =
        playDay(root / "a", seedValue, kShippedDaySeconds, pizzeria::StaffedDay::kDefaultLastOrdersHour,
                LastOrders::AtHourOrWhenBehind, kShippedClockSpeed);
    ASSERT_EQ(day.stage, Stage::Closed) << day.failure;
    EXPECT_EQ(day.day, 2);
    ASSERT_TRUE(day.lastOrdersAt);
    EXPECT_LE(*day.lastOrdersAt, pizzeria::StaffedDay::kDefaultLastOrdersHour * 3600.0f);
    const pizzeria::DayFigures& figures = day.figures;
    EXPECT_GE(figures.servedTotal(), 15) << "a busy day";
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_Front), 0);
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_DriveThru), 0);
    EXPECT_GT(figures.servedAt(QVType::MenuServeTable_Delivery), 0);
    expectServedWhole(day);
    const DayRun morning = startSaved(root / "a", seedValue);
    EXPECT_EQ(morning.day, 2);
    EXPECT_EQ(day.liveObjects, morning.liveObjects);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StaffedBusyDayTest, ::testing::Range(1u, 13u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// The busy stretch of many seeds, whether or not their day would close: every finished menu handed over,
// by the player at the front table and by the cashiers at the drive-thru and delivery tables, came off a
// rack.
class StaffedBusyStretchTest : public StaffedDayTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(StaffedBusyStretchTest, EveryOrderHandedOverGoesOutWhole) {
    const DayRun run = playDay(root / "a", GetParam(), kBusySeconds, kLateLastOrders, LastOrders::AtHour);
    EXPECT_GT(run.figures.servedTotal(), 0);
    expectServedWhole(run);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StaffedBusyStretchTest, ::testing::Range(1u, 13u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// A store stopped in the middle of its busy stretch and started again goes on from its save: the menus the
// save books lie on the racks again, and every order handed over after the restart goes out whole.
TEST_F(StaffedDayTest, AfterARestartInTheBusyStretchOrdersStillGoOutWhole) {
    const DayRun before = playDay(root / "a", kSeed, kBusySeconds / 2, kLateLastOrders, LastOrders::AtHour);
    expectServedWhole(before);
    const DayRun after = playOn(root / "a", kSeed, kBusySeconds / 2, kLateLastOrders, LastOrders::AtHour);
    EXPECT_EQ(after.day, before.day);
    expectServedWhole(after);
}

// A seeding killed at any of its writes leaves the save folder without a file, and the next run seeds it
// afresh and says so. Each cut runs in a process of its own (this program, running the disabled test below),
// which stops dead at its n-th write as a kill would stop it; the cuts run eight at a time.
constexpr int kCutExitCode = 77;
std::atomic<int> g_writesLeft{0};

TEST_F(StaffedDayTest, DISABLED_SeedingCutAtAWrite) {
    const char* cutAt = std::getenv("PIZZERIA_SEEDING_CUT_AT");
    const char* folder = std::getenv("PIZZERIA_SEEDING_FOLDER");
    ASSERT_TRUE(cutAt && folder);
    g_writesLeft = std::atoi(cutAt);
    engine::Files::syscalls().write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
        if (--g_writesLeft == 0) std::_Exit(kCutExitCode);
        return ::write(fd, buffer, count);
    };
    const auto error = pizzeria::seedStaffedSaveFolder(settingsFor(folder, kSeed), "scene_splash");
    ASSERT_FALSE(error) << *error;
}

TEST_F(StaffedDayTest, ASeedingCutAtAnyWriteLeavesTheFolderEmptyAndIsSeededAfresh) {
    const auto cutRun = [this](int write) {
        const std::filesystem::path folder = root / ("cut" + std::to_string(write));
        std::filesystem::create_directories(folder);
        const std::string command = "PIZZERIA_SEEDING_CUT_AT=" + std::to_string(write) +
                                    " PIZZERIA_SEEDING_FOLDER=" + folder.string() +
                                    " /proc/" + std::to_string(::getpid()) +
                                    "/exe --gtest_also_run_disabled_tests "
                                    "--gtest_filter=StaffedDayTest.DISABLED_SeedingCutAtAWrite >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    constexpr int kParallel = 8;
    int cuts = 0;
    bool completed = false;
    for (int first = 1; !completed && first < 2000; first += kParallel) {
        std::vector<std::future<int>> runs;
        for (int write = first; write < first + kParallel; ++write)
            runs.push_back(std::async(std::launch::async, cutRun, write));
        for (int i = 0; i < kParallel; ++i) {
            const int code = runs[i].get();
            const std::filesystem::path folder = root / ("cut" + std::to_string(first + i));
            if (code == 0) {
                completed = true;
                EXPECT_FALSE(pizzeria::isSaveFolderEmpty(folder.string())) << "the uncut seeding";
                continue;
            }
            ASSERT_EQ(code, kCutExitCode) << "write " << first + i;
            ++cuts;
            EXPECT_TRUE(pizzeria::isSaveFolderEmpty(folder.string())) << "cut at write " << first + i;
        }
    }
    ASSERT_TRUE(completed);
    EXPECT_GT(cuts, 30) << "every save file of the seeded store is written at least once";

    // The next run finds the cut seeding beside the folder, says so and seeds it whole.
    const std::filesystem::path cut = root / "cut1";
    ASSERT_TRUE(std::filesystem::exists(root / "cut1.seeding"));
    ::testing::internal::CaptureStderr();
    const int code = host(cut.string(), {"--seconds", "1"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_NE(said.find("cut short"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(root / "cut1.seeding"));
    engine::Engine e(settingsFor(cut, kSeed));
    ASSERT_TRUE(openThePlayScene(e));
    EXPECT_TRUE(city().Task().IsAllTaskCleared());
    EXPECT_GE(game::Managers::Instance()->Archive()->Items().GetMoney(), 50000.0f);
    e.sendQuit();
}

TEST_F(StaffedDayTest, TheHostSeedsAnEmptyFolderAndPlaysTheStaffedDay) {
    const std::string saves = (root / "save").string();
    ASSERT_EQ(host(saves, {"--seconds", "20"}), 0);
    EXPECT_FALSE(pizzeria::isSaveFolderEmpty(saves));
    // A second run goes on from the saved store.
    EXPECT_EQ(host(saves, {"--seconds", "20"}), 0);
}

} // namespace
