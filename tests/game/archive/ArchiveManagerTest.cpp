/*
 * Runs the archive manager against real files in a test folder and checks what a launch writes,
 * keeps, repairs or resets. The path goes through launch(), which publishes the manager to the
 * holder's lookup, initialises it and runs one frame; the tests then look at the live state, the
 * bytes on disk, or both. A later session is imitated by calling startEngine() and launch() again,
 * with files removed or cut in between. Static tables and platform settings have to be in place
 * before launch(), because the first-run defaults and the files are produced there.
 */
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/framework/base/ManagersLink.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVTask = QVTaskType::QVTask;

namespace {

// The manager launched last, standing in for the services holder's archive module.
struct LaunchedArchive {
    // Null until launch() stores a manager, so a lookup made before that finds none.
    ArchiveManager* manager = nullptr;
};

// launch() replaces the stored manager pointer at each call, so a test that starts the engine
// twice has to go on with the reference returned by the later launch.
class ArchiveManagerTest : public citytest::CityTest {
protected:
    // The manager as the services holder will run it: on its own object, initialised, then started. The
    // holder's lookup is stood in for, since the manager reaches its city through the holder.
    ArchiveManager& launch() {
        manager = m_engine->createObject("Archive")->addComponent<ArchiveManager>();
        // The pointer is stored before the lookup is installed and before Initialize() runs. The
        // lookup lambda captures nothing, so the engine's store is its only way to reach this
        // manager.
        m_engine->store<LaunchedArchive>().manager = manager;
        ManagersLink::Install(
            {[]() -> ArchiveManager* { return engine::Engine::current().store<LaunchedArchive>().manager; },
             [] { return true; }, nullptr});
        manager->Initialize();
        // One frame takes the manager from initialised to Started. It also adds a little play
        // time, which the play time test has to subtract.
        m_engine->runFrame();
        return *manager;
    }
    // The suffix is joined directly to the base name, so any separator has to be part of the
    // suffix itself.
    std::string cityPart(const char* suffix) const { return pathOf(std::string("vexdata_city2_1") + suffix); }
    // The recipe table the default grant needs to see.
    void withTables() {
        staticData().MenuInfo = std::make_shared<QVStaticDataMenuInfo>();
        staticData().TaskInfo = std::make_shared<QVStaticDataTaskInfo>();
    }

    ArchiveManager* manager = nullptr;
};

TEST_F(ArchiveManagerTest, AFirstRunWritesEveryFileWithItsDefaults) {
    withTables();
    ArchiveManager& archive = launch();
    EXPECT_EQ(archive.status(), ManagerStatus::Started);
    for (const char* name :
         {Define::FileNameArchiveAppInfo, Define::FileNameArchiveItems, Define::FileNameArchiveEquipments,
          Define::FileNameArchiveLevelClearStatus, Define::FileNameArchiveLifeHeart,
          Define::FileNameArchiveCharacters, Define::FileNameArchiveBoosterStatus,
          Define::FileNameArchiveOption, Define::FileNameArchiveStatus, Define::FileNameArchiveRVStatus,
          Define::FileNameArchiveUnlockStatus, Define::FileNameArchiveTutorial,
          Define::FileNameArchiveLevelLog, Define::FileNameArchiveNotification})
        EXPECT_TRUE(std::filesystem::exists(pathOf(name))) << name;
    for (const char* suffix : ArchiveCityDataWrapper::PartSuffixes())
        EXPECT_TRUE(std::filesystem::exists(cityPart(suffix))) << suffix;
    // A first run leaves no map file behind, although MapStatus() is already expected to be
    // non-null below.
    EXPECT_FALSE(std::filesystem::exists(pathOf("vexdata_maps_1")));

    EXPECT_FLOAT_EQ(archive.Items().GetMoney(), 100.0f);
    EXPECT_EQ(archive.Items().GetEnergy(), 20);
    EXPECT_EQ(archive.Items().GetGem(), 0);
    EXPECT_EQ(archive.Items().GetItemSpeedUpCount(), 1);
    EXPECT_EQ(archive.Characters().CurrentPlayerCharacterType,
              DescriptorElement::QVCharacterType::PlayerCharacter1);
    EXPECT_EQ(archive.Status().CurrentCity, DescriptorElement::QVCityType::City1);
    ASSERT_NE(archive.CurrentCityData(), nullptr);
    // A new city's clock stands at nine hours: 9 × 3600 = 32400 seconds, on day 1.
    EXPECT_FLOAT_EQ(archive.CurrentCityData()->DayAndNight().GetElapsedSeconds(), 32400.0f);
    EXPECT_EQ(archive.CurrentCityData()->DayAndNight().GetCurrentDay(), 1);
    // The comparison is with a whole vector, so a second licence granted by default would fail
    // here just as a missing one would.
    EXPECT_EQ(archive.CurrentCityData()->Util_GetAllAcquiredMenus(),
              std::vector<QVMenuType>{QVMenuType::PizzaCheese});
    EXPECT_NE(archive.MapStatus(), nullptr);
    archive.MoveCurrentMapTo(static_cast<DescriptorElement::QVMapType>(102));
    EXPECT_EQ(archive.GetCurrentMapIndex(), 0);

    // The balance tables reach the current city's licences through the manager.
    const IQVCityMenuLicences* licences = QVStaticDataLinks::Current().cityMenuLicences();
    ASSERT_NE(licences, nullptr);
    EXPECT_TRUE(licences->IsMenuAcquired(QVMenuType::PizzaCheese));
}

TEST_F(ArchiveManagerTest, ALaunchWithEveryFilePresentWritesNothing) {
    withTables();
    launch();
    // The paths are kept in a vector because directory iteration has no guaranteed order; the
    // times below are matched to these same entries by index.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        files.push_back(entry.path());
    std::vector<std::filesystem::file_time_type> times;
    for (const auto& file : files)
        times.push_back(std::filesystem::last_write_time(file));

    // The tables are set again after the engine restarts and before the launch, so that this
    // launch runs under the same conditions as the first.
    startEngine();
    withTables();
    launch();
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(std::filesystem::last_write_time(files[i]), times[i]) << files[i];
}

// Two losses are tried one after the other on the same saved state: first a player file, then a
// single part of the city. Each is followed by a fresh launch, and values stored elsewhere show
// how far the reset reaches.
TEST_F(ArchiveManagerTest, ALostFileResetsOnlyItsOwnState) {
    {
        ArchiveManager& archive = launch();
        archive.Items().SetMoney(555.0f);
        archive.Items().Save();
        // The city setters get true as their last argument and no Save() follows, unlike the money
        // above; the values are still expected after the restart.
        archive.CurrentCityData()->DayAndNight().SetElapsedSeconds(50000.0f, true);
        archive.CurrentCityData()->TipBox().AddTip(QVType::Counter_FrontDesk1, 3.0f, true);
        archive.CurrentCityData()->ExpansionPack().PurchaseExpansionPack(
            DescriptorElement::QVOrderAppServiceType::StaffPack, true);
    }
    std::filesystem::remove(pathOf(Define::FileNameArchiveItems));
    startEngine();
    {
        // Money falls from 555 back to the first-run 100, while the city's clock stays at 50000
        // because the city's files were untouched.
        ArchiveManager& archive = launch();
        EXPECT_FLOAT_EQ(archive.Items().GetMoney(), 100.0f);
        EXPECT_FLOAT_EQ(archive.CurrentCityData()->DayAndNight().GetElapsedSeconds(), 50000.0f);
    }

    std::filesystem::remove(cityPart(ArchiveCityDataWrapper::_suffix_expansionPack));
    startEngine();
    ArchiveManager& archive = launch();
    ArchiveCityDataWrapper& city = *archive.CurrentCityData();
    EXPECT_FALSE(
        city.ExpansionPack().IsExpansionPackPurchased(DescriptorElement::QVOrderAppServiceType::StaffPack));
    // With one city part gone, the clock is expected at the first-run 32400 again, not at the
    // 50000 seen in the previous launch. The tip of 3 below survives, so the tip part is still
    // read from its file.
    EXPECT_FLOAT_EQ(city.DayAndNight().GetElapsedSeconds(), 32400.0f);
    EXPECT_FLOAT_EQ(city.TipBox().GetTip(QVType::Counter_FrontDesk1), 3.0f);
}

TEST_F(ArchiveManagerTest, ADamagedMenuPricePartKeepsItsWholeLicences) {
    withTables();
    {
        ArchiveManager& archive = launch();
        archive.CurrentCityData()->MenuPrice().AcquireMenu(QVMenuType::PizzaPepperoni, true);
    }
    const std::string part = cityPart(ArchiveCityDataWrapper::_suffix_menuPrice);
    // The whole file is read once, up front, because each launch in the loop rewrites the part;
    // both cases are cut from these same bytes.
    const auto full = readFile(part);
    // The size is the number of bytes kept from the start of the file, and pepperoniKept tells
    // whether the second licence lies wholly inside them. The cheese licence is expected in both
    // cases. The first size is 24, which ends 4 bytes into the second 8-byte licence; the other
    // cut falls behind both licences.
    struct Case {
        const char* name;
        std::size_t size;
        bool pepperoniKept;
    };
    // Header 8, licence count 4, then 8 bytes per licence: cheese first, pepperoni second.
    const Case cases[] = {
        {"cut inside the second licence", 8 + 4 + 8 + 4, false},
        {"cut inside the reserved trailer", full.size() - 10, true},
    };
    for (const Case& c : cases) {
        writeFile(part, citytest::Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.size)));
        // The copy set aside by the previous case is cleared, so each case begins with the damaged
        // part alone.
        testing_support::removeDamagedCopies(part);
        startEngine();
        withTables();
        ArchiveManager& archive = launch();
        ArchiveCityDataMenuPrice& prices = archive.CurrentCityData()->MenuPrice();
        EXPECT_TRUE(prices.IsMenuAcquired(QVMenuType::PizzaCheese)) << c.name;
        EXPECT_EQ(prices.IsMenuAcquired(QVMenuType::PizzaPepperoni), c.pepperoniKept) << c.name;
        // The part was saved again with what its load kept.
        ArchiveCityDataMenuPrice reread;
        // A separate object reads the file back, and its successful load shows that the repair
        // reached the disk and not just the manager's memory.
        EXPECT_TRUE(reread.Load(part)) << c.name;
        EXPECT_EQ(reread.IsMenuAcquired(QVMenuType::PizzaPepperoni), c.pepperoniKept) << c.name;
    }
}

TEST_F(ArchiveManagerTest, PlayTimeIsSavedEveryFiveSecondsOfScaledTime) {
    ArchiveManager& archive = launch();
    const std::string appInfo = pathOf(Define::FileNameArchiveAppInfo);
    const auto atStart = readFile(appInfo);
    // Taken after launch() so that the later steps can aim at exact totals whatever the launch
    // frame added.
    const float played = archive.AppInfo().TotalSecondsSinceAppInstall; // the launch frame
    // At time scale 0, ten seconds of running add nothing to the total and leave the file's bytes
    // as they were.
    m_engine->setTimeScale(0.0f);
    m_engine->runFor(10.0);
    EXPECT_FLOAT_EQ(archive.AppInfo().TotalSecondsSinceAppInstall, played);
    EXPECT_EQ(readFile(appInfo), atStart);
    m_engine->setTimeScale(1.0f);
    // Subtracting the launch frame's share brings the total to 4.9, just under the five-second
    // step, so nothing is written yet.
    archive._UpdateForTotalPlaytimeSinceInstall(4.9f - played);
    EXPECT_EQ(readFile(appInfo), atStart);
    // 4.9 + 0.2 = 5.1 passes the step and triggers the save. The file then holds the full 5.1, not
    // a total rounded down to 5.
    archive._UpdateForTotalPlaytimeSinceInstall(0.2f);
    EXPECT_NE(readFile(appInfo), atStart);
    ArchiveAppInfo read;
    ASSERT_TRUE(read.Load(appInfo));
    EXPECT_FLOAT_EQ(read.TotalSecondsSinceAppInstall, 5.1f);
    // The field is set directly, without going through the update, so the 9.0 found in the file
    // can only have been written by the quit handler.
    archive.AppInfo().TotalSecondsSinceAppInstall = 9.0f;
    archive.onApplicationQuit();
    ASSERT_TRUE(read.Load(appInfo));
    EXPECT_FLOAT_EQ(read.TotalSecondsSinceAppInstall, 9.0f);
}

TEST_F(ArchiveManagerTest, WithoutACityThereIsNoCurrentCity) {
    ArchiveManager& archive = launch();
    // With no city selected the lookup gives null, and the two helpers below have to answer false
    // instead of reaching through it.
    archive.Status().CurrentCity = DescriptorElement::QVCityType::None;
    EXPECT_EQ(archive.CurrentCityData(), nullptr);
    EXPECT_FALSE(archive.Util_Counter_IsOpened(QVType::Counter_FrontDesk1));
    EXPECT_FALSE(archive.Util_IsStoreOpenedAndOpeningTime());
}

TEST_F(ArchiveManagerTest, TheStoreIsOpenOnlyWhileItRunsAndBeforeClosingTime) {
    ArchiveManager& archive = launch();
    archive.CurrentCityData()->GlobalData().SetStoreOpened(true, true);
    // The saved flag alone is not enough: no store is running yet. The fake store is therefore
    // declared only after this check, and its existence turns the answer to true.
    EXPECT_FALSE(archive.Util_IsStoreOpenedAndOpeningTime());
    citytest::FakeStore store;
    EXPECT_TRUE(archive.Util_IsStoreOpenedAndOpeningTime());
    store.closed = true;
    EXPECT_FALSE(archive.Util_IsStoreOpenedAndOpeningTime());
}

// Feeds each row of a task list its own report until the chain is done.
void runTaskChain(ArchiveCityDataTask& tasks, const QVStaticDataTaskInfo& list) {
    // The helper returns void because ASSERT_EQ needs a function without a return value. A failed
    // assertion leaves this helper only, not the calling test.
    for (int index = 0; index < list.GetTotalTaskCount(); ++index) {
        const QVStaticTaskInfoData& row = *list.TaskOf(index);
        ASSERT_EQ(tasks.GetCurrentWorkingTaskIndex(), index);
        // A row whose TotalCount is 0 or less still takes one report. With a TotalCount of 3,
        // reports 0 and 1 only ask for a refresh and report 2 clears the row.
        const int reports = std::max(1, row.TotalCount);
        for (int i = 0; i < reports; ++i) {
            // Reset for each report, so a true left by the previous one cannot satisfy the check
            // below.
            bool needRefresh = false;
            const bool cleared = tasks.AddTaskClearCount(
                needRefresh, row.TaskType, row.TargetInteractableType, row.TargetRecipeType,
                row.TargetStaffType, row.TargetOrderAppServiceType, row.TargetInt, true);
            EXPECT_TRUE(needRefresh) << "row " << index;
            EXPECT_EQ(cleared, i == reports - 1) << "row " << index;
        }
    }
    // When the chain is done the working index is one past the last row: a list of three rows ends
    // at index 3.
    EXPECT_EQ(tasks.GetCurrentWorkingTaskIndex(), list.GetTotalTaskCount());
    EXPECT_TRUE(tasks.IsAllTaskCleared());
}

TEST_F(ArchiveManagerTest, TheShippedTaskListRunsFromFirstToLast) {
    // The path is relative, so whether this test runs or is skipped depends on the working
    // directory.
    if (!std::filesystem::exists("data/tables/TaskInfo.json")) GTEST_SKIP() << "no shipped task list";
    std::string error;
    ASSERT_TRUE(staticData().LoadFromDataFolder("data", error)) << error;
    staticData()._Initialize();
    // An empty list would let runTaskChain() succeed without feeding a single report.
    ASSERT_GT(staticData().TaskInfo->GetTotalTaskCount(), 0);
    ArchiveManager& archive = launch();
    runTaskChain(archive.CurrentCityData()->Task(), *staticData().TaskInfo);
}

TEST_F(ArchiveManagerTest, TaskReportsCountOnlyForTheCurrentTaskAndItsTargets) {
    auto list = std::make_shared<QVStaticDataTaskInfo>();
    QVStaticTaskInfoData hire;
    hire.TaskType = QVTask::Task_HireStaffTemporarily;
    hire.TotalCount = 1;
    QVStaticTaskInfoData place;
    place.TaskType = QVTask::Task_PlaceFurniture;
    place.TotalCount = 3;
    place.TargetInteractableType = QVType::StorageRackPizza_Pizza;
    // The placing task sits between two hiring tasks, so the steps below can report it too early,
    // report it with the wrong target, and finish it with a task still to come.
    list->_tasks = {hire, place, hire};
    staticData().TaskInfo = list;
    staticData()._Initialize();
    ArchiveManager& archive = launch();
    ArchiveCityDataTask& tasks = archive.CurrentCityData()->Task();
    EXPECT_FALSE(tasks.IsAllTaskCleared());

    // Starts as true so that the check after the call proves that an ignored report writes false.
    // The hiring row is current, so a placement does not count.
    bool needRefresh = true;
    EXPECT_FALSE(tasks.AddTaskClearCount(needRefresh, QVTask::Task_PlaceFurniture, QVType::None,
                                         QVMenuType::None, DescriptorElement::QVStaffType::None,
                                         DescriptorElement::QVOrderAppServiceType::None, std::nullopt, true));
    EXPECT_FALSE(needRefresh);
    // A permanent hire also clears a task that asks for a temporary one.
    EXPECT_TRUE(tasks.AddTaskClearCount(needRefresh, QVTask::Task_HireStaffPermanantly, QVType::None,
                                        QVMenuType::None, DescriptorElement::QVStaffType::None,
                                        DescriptorElement::QVOrderAppServiceType::None, std::nullopt, true));
    // The task type now matches the current row, but a trash can is not the pizza storage rack it
    // asks for, so row 1 stays at 0.
    EXPECT_FALSE(tasks.AddTaskClearCount(needRefresh, QVTask::Task_PlaceFurniture, QVType::TrashCan_TrashCan,
                                         QVMenuType::None, DescriptorElement::QVStaffType::None,
                                         DescriptorElement::QVOrderAppServiceType::None, std::nullopt, true));
    EXPECT_FALSE(needRefresh);
    EXPECT_EQ(tasks.GetTaskClearedCount(1), 0);
    EXPECT_TRUE(tasks.SetCurrentTaskComplete(true));
    EXPECT_TRUE(tasks.IsTaskCleared(1));
    // Completing a task directly stores the CompletedCount marker, not the row's own total of 3.
    EXPECT_EQ(tasks.GetTaskClearedCount(1), ArchiveCityDataTask::CompletedCount);
    EXPECT_FALSE(tasks.IsAllTaskCleared());
    EXPECT_TRUE(tasks.SetCurrentTaskComplete(true));
    EXPECT_TRUE(tasks.IsAllTaskCleared());

    // A separate part on its own file starts from row 0 and goes through the same list by matching
    // reports: 1 + 3 + 1 = 5 of them.
    ArchiveCityDataTask fresh;
    fresh.Load(pathOf("fresh_task"));
    runTaskChain(fresh, *list);
}

} // namespace

TEST_F(ArchiveManagerTest, ADamagedPlayerFileStartsAgainFromItsFirstRunDefaults) {
    withTables();
    {
        // The hearts file is written before the manager exists, so the launch below meets it as a
        // file left by an earlier session.
        ArchiveLifeHeart hearts;
        hearts.Load(pathOf(Define::FileNameArchiveLifeHeart));
        hearts.AddRemainedHeart(5, true);
    }
    // Cut after the heart count: the 5 hearts read are not added to the 30 of a first run.
    auto bytes = readFile(pathOf(Define::FileNameArchiveLifeHeart));
    bytes.resize(12);
    writeFile(pathOf(Define::FileNameArchiveLifeHeart), bytes);
    ArchiveManager& archive = launch();
    EXPECT_EQ(archive.LifeHeart().GetRemainedHeartCount(false), 30);
    // The cut bytes are kept unchanged in a copy under the damaged suffix, while the file itself
    // starts over.
    EXPECT_EQ(
        readFile(pathOf(std::string(Define::FileNameArchiveLifeHeart) + FileArchiveBase::DamagedSuffix)),
        bytes);
}

TEST_F(ArchiveManagerTest, OnADesktopEverySaveLandsBesideTheLevelFiles) {
    withTables();
    m_engine->app().platform = engine::PlatformKind::Desktop;
    // This folder does not exist beforehand, so its absence at the end shows that no save went
    // through persistentDataPath. Both settings come before launch(), which writes the files.
    m_engine->app().persistentDataPath = (m_folder / "elsewhere").string();
    launch();
    // The desktop keeps saves beside the data folder, as the level files are.
    EXPECT_TRUE(std::filesystem::exists(pathOf(Define::FileNameArchiveItems)));
    EXPECT_TRUE(std::filesystem::exists(cityPart(ArchiveCityDataWrapper::_suffix_menuPrice)));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "elsewhere"));
}
