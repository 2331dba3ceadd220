/*
 * Runs the store's gameplay task in a fixture scene and checks the order of its start-up, its
 * offer timer, the order app's life cycle, the clean-up and the ownership of navigation meshes.
 * The doubles write events with their frame into a journal, and tests compare those frames
 * relative to the "fade" event. The save is prepared between SetUp and openStore, because the
 * prepare routine reads it while the scene starts. A second fixture at the end tests the level's
 * navigation pieces alone, without opening the scene.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/game/tasksystem/StoreTaskDoubles.h"

#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "engine/navigation/Navigation.h"

#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include <filesystem>

namespace {

using game::QVTabMenuItemType;
using storetasktest::Journal;
using QVTask = game::QVTaskType::QVTask;

// The store level, stage and task, loaded by the play controller of a fixture scene through the level
// module, with doubles for the city, the player, the HUD, the cameras and the pooled screens.
class GameplayTaskTest : public storetest::StoreRunTest {
protected:
    GameplayTaskTest() : StoreRunTest("tests/game/tasksystem/fixtures") {}

    // The doubles are registered before a scene is opened, so that the component types named in
    // the fixture data resolve to them while it loads.
    void SetUp() override {
        StoreRunTest::SetUp();
        storetasktest::registerDoubles(engine::ComponentRegistry::of(engine()));
        buildServices();
    }

    // Opens the scene and runs until the start routine has run.
    void openStore(int frames = 12) {
        // Twelve frames cover the whole start: in the checks below the last start-up event comes
        // six frames after the fade.
        ASSERT_TRUE(engine().scenes().openNow("scene_store"));
        engine().runFrames(frames);
    }

    // Moves the save's current quest task to `index`.
    void setCurrentTask(int index) {
        // Works by completing quests one after another, so it can only move forward; an index at
        // or below the current one changes nothing.
        while (city().Task().GetCurrentWorkingTaskIndex() < index)
            city().Task().SetCurrentTaskComplete(true);
    }

    int firstRowOf(QVTask type) { return game::QVStaticData::Instance()->TaskInfo->FindFirstTask(type); }

    Journal& journal() { return engine().store<Journal>(); }
    // An event that was never written has frame -1, which gives a negative difference once "fade"
    // is in the journal. It therefore cannot pass for one of the expected positive offsets.
    std::int64_t at(const std::string& event) { return journal().frameOf(event) - journal().frameOf("fade"); }
    game::QVTaskMyGameMain* task() { return engine().findFirstObjectOfType<game::QVTaskMyGameMain>(); }
    storetasktest::FakeHud* hud() { return engine().findFirstObjectOfType<storetasktest::FakeHud>(true); }
    storetasktest::FakeOrderApp* app() {
        return engine().findFirstObjectOfType<storetasktest::FakeOrderApp>();
    }
};

TEST_F(GameplayTaskTest, AFreshSaveRebuildsTheStoreFrameByFrameBeforeConstruction) {
    ASSERT_EQ(firstRowOf(QVTask::Task_ConstructStore), 2) << "the shipped chain builds the store third";
    // Ten hours, or 36000 seconds, are saved before the scene opens, so the start has a clock
    // value to restore.
    city().DayAndNight().SetElapsedSeconds(10 * 3600.0f, true);
    openStore();

    // The offsets below mean something only if the fade was recorded, so this is asserted first.
    ASSERT_GE(journal().frameOf("fade"), 0);
    EXPECT_FALSE(hud()->phone.visible) << "the phone button waits for its tutorial";
    EXPECT_EQ(at("city"), 1);
    EXPECT_EQ(at("player"), 2);
    EXPECT_EQ(at("player camera"), 2);
    // The player is first placed at the origin and moved to its real start two frames later, once
    // it is settled whether the store is shown.
    EXPECT_EQ(at("pose 0,0"), 2);
    EXPECT_EQ(at("trash bound"), 3);
    EXPECT_EQ(at("store hidden"), 3);
    EXPECT_EQ(journal().count("store shown"), 0);
    EXPECT_EQ(at("pose 5,5"), 4) << "the pre-construction start";
    EXPECT_EQ(at("angle 180"), 4);
    EXPECT_EQ(journal().count("tip 101"), 0) << "the open-store tip waits for its tutorial";
    EXPECT_EQ(at("hud shown"), 5) << "the start routine follows the prepare's last frame";
    EXPECT_EQ(at("input on"), 6) << "after the first-run task screen's frame";

    auto* controller = engine().findFirstObjectOfType<game::ControllerGame>();
    auto* player = engine().findFirstObjectOfType<storetasktest::FakePlayer>();
    EXPECT_EQ(controller->MainPlayerRef.get(), player);
    EXPECT_EQ(player->task, task());
    EXPECT_EQ(player->hand, &controller->ParentHand->transform());
    EXPECT_NE(game::QVGameManager::Instance()->City(), nullptr);
    EXPECT_EQ(engine::Navigation::of(engine()).dataSetCount(), 1);

    const float clockNow = clock().GetCurrentSeconds();
    EXPECT_GE(clockNow, 10 * 3600.0f) << "the saved clock is restored";
    // The clock already runs when it is read, so up to 600 in-game seconds are allowed on top of
    // the restored value.
    EXPECT_LT(clockNow, 10 * 3600.0f + 600.0f);
    EXPECT_TRUE(clock().IsGameStarted());
    EXPECT_TRUE(game::GameState::Current().IsGamePlaying());
}

TEST_F(GameplayTaskTest, OneQuestPastConstructionShowsTheStoreAtOnce) {
    // With the construct quest at row 2, the current quest becomes row 3, the first one at which
    // the store counts as built.
    setCurrentTask(firstRowOf(QVTask::Task_ConstructStore) + 1);
    // Tip 101 depends on tutorial 51 having been shown. The fresh save in the test above lacks
    // that count and gets no tip.
    game::Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(51, 1, true);
    openStore();
    EXPECT_EQ(at("store shown"), 3);
    EXPECT_EQ(journal().count("store hidden"), 0);
    EXPECT_EQ(at("pose 1,1"), 4);
    EXPECT_EQ(at("angle 90"), 4);
    EXPECT_EQ(at("tip 101"), 4) << "a store not yet opened, after its tutorial";
}

TEST_F(GameplayTaskTest, WithoutAConstructRowTheStoreIsAlwaysShown) {
    // Swaps in a newly made task table after the services are built and before the scene opens, so
    // the search for the construct quest finds no row.
    game::QVStaticData::Instance()->TaskInfo = std::make_shared<game::QVStaticDataTaskInfo>();
    openStore();
    EXPECT_EQ(at("store shown"), 3);
    EXPECT_EQ(at("pose 1,1"), 4);
}

TEST_F(GameplayTaskTest, WithoutACityThePrepareEndsAndPlayStillStarts) {
    // The prepare routine stops before its first event, but the start routine must still run, or
    // the game would hang behind the fade.
    game::Managers::Instance()->Archive()->Status().CurrentCity = game::DescriptorElement::QVCityType::None;
    openStore();
    EXPECT_EQ(journal().frameOf("city"), -1);
    EXPECT_EQ(journal().frameOf("player"), -1);
    EXPECT_GE(journal().frameOf("hud shown"), 0);
    EXPECT_TRUE(clock().IsGameStarted());
}

TEST_F(GameplayTaskTest, WithoutAPlayerThePrepareEndsInItsThirdFrame) {
    // Works on a copy of the fixtures in the test's save folder, so removing the prefab does not
    // touch the files other tests read.
    const std::filesystem::path data = m_saves / "data";
    std::filesystem::copy("tests/game/tasksystem/fixtures", data, std::filesystem::copy_options::recursive);
    std::filesystem::remove(data / "resources/Prefabs/Element/QVPfMainCharacter1.json");
    m_dataPath = data.string();
    // Starts a new run on the changed data path. The doubles and services from SetUp belonged to
    // the previous run and have to be set up again.
    startRun();
    storetasktest::registerDoubles(engine::ComponentRegistry::of(engine()));
    buildServices();
    // Errors are tolerated because this run is meant to carry on with a prefab missing.
    allowErrors = true;
    openStore();
    EXPECT_EQ(at("city"), 1);
    EXPECT_EQ(journal().frameOf("player"), -1);
    EXPECT_EQ(engine::Navigation::of(engine()).dataSetCount(), 1) << "frame 2 ran up to the player";
    EXPECT_EQ(journal().frameOf("trash bound"), -1) << "frame 3 never came";
    EXPECT_GE(journal().frameOf("hud shown"), 0);
}

TEST_F(GameplayTaskTest, TheOfferTimerRunsOnceStartedAndRestartsFromZeroAtEachCheck) {
    ASSERT_TRUE(engine().scenes().openNow("scene_store"));
    engine().runFrames(4);
    ASSERT_FALSE(task()->IsTaskStarted());
    // A frame lasts 1/60 second, so a scale of 12 times 60 makes one frame count as 12 seconds.
    // That is enough to move the timer clearly if it ran before the start.
    engine().setTimeScale(12.0f * 60.0f);
    engine().runFrame();
    EXPECT_EQ(task()->ElapsedForPeriodChecker(), 0.0f) << "not before the start";
    engine().setTimeScale(1.0f);
    engine().runFrames(8);
    ASSERT_TRUE(task()->IsTaskStarted());

    const float before = task()->ElapsedForPeriodChecker();
    ASSERT_LT(before, 1.0f);
    struct Step {
        float seconds;
        float expected;
    };
    // Four seconds stay below the check interval and add up; the 12 that follow cross it and set
    // the timer to 0. The 25 seconds also end at 0, so time beyond the interval is dropped, and
    // the last 4 count from zero.
    for (const Step& step :
         {Step{4.0f, before + 4.0f}, Step{12.0f, 0.0f}, Step{25.0f, 0.0f}, Step{4.0f, 4.0f}}) {
        engine().setTimeScale(step.seconds * 60.0f);
        engine().runFrame();
        EXPECT_NEAR(task()->ElapsedForPeriodChecker(), step.expected, 1e-3f) << "a frame of " << step.seconds;
    }
    EXPECT_EQ(task()->PRStaffChecker().InvokeMinDay, 3) << "schedules come from the template";
    EXPECT_EQ(task()->InvesterChecker().GetInvokeSecondsInGameWorld(), 15 * 3600.0f);
}

TEST_F(GameplayTaskTest, LaunchingAnOpenAppOnlySwitchesItsMainTab) {
    openStore();
    int firstExits = 0;
    int secondExits = 0;
    task()->LaunchOrderApp(QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct,
                           [&](game::IQVPfUIOrderApp*) { ++firstExits; });
    task()->LaunchOrderApp(QVTabMenuItemType::Bank, QVTabMenuItemType::Bank_Bank,
                           [&](game::IQVPfUIOrderApp*) { ++secondExits; });
    ASSERT_NE(app(), nullptr);
    using Tabs = std::vector<std::pair<QVTabMenuItemType, QVTabMenuItemType>>;
    // The second launch passes only its main tab on: Bank arrives with None in place of the
    // requested Bank_Bank.
    EXPECT_EQ(app()->tabs, (Tabs{{QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct},
                                 {QVTabMenuItemType::Bank, QVTabMenuItemType::None}}));
    app()->close();
    // The exit callback of the launch that opened the app is the one that runs; the callback given
    // while it was already open is dropped.
    EXPECT_EQ(firstExits, 1);
    EXPECT_EQ(secondExits, 0);
    EXPECT_EQ(task()->OrderApp(), nullptr);

    // With the app closed, this opens a new one, which is why app() is looked up again and not
    // kept in a variable.
    hud()->addEnergy();
    EXPECT_EQ(app()->tabs.back(), (std::pair{QVTabMenuItemType::Bank, QVTabMenuItemType::None}));
}

TEST_F(GameplayTaskTest, ClosingTheAppAfterThePricePageCompletesThePriceQuest) {
    const int priceRow = firstRowOf(QVTask::Task_SetPriceOfMenuInApp);
    ASSERT_GE(priceRow, 0);
    setCurrentTask(priceRow);
    openStore();

    hud()->launch();
    app()->close();
    // Closing the app is not enough: the quest needs the price page among the pages shown since
    // the app was opened.
    EXPECT_EQ(city().Task().GetCurrentWorkingTaskIndex(), priceRow) << "the price page was not seen";

    hud()->launch();
    app()->showPage(QVTabMenuItemType::Manage_MenuPrice);
    app()->close();
    EXPECT_EQ(city().Task().GetCurrentWorkingTaskIndex(), priceRow + 1);
    // The list is emptied once it has been used, so a page seen now cannot count towards a later
    // quest.
    EXPECT_TRUE(task()->OrderAppShownPages().empty());
}

TEST_F(GameplayTaskTest, AfterTheLastQuestClosingTheAppKeepsTheSeenPages) {
    while (!city().Task().IsAllTaskCleared())
        city().Task().SetCurrentTaskComplete(true);
    openStore();
    hud()->launch();
    app()->showPage(QVTabMenuItemType::Manage_MenuPrice);
    app()->close();
    // Shows that the list is cleared as part of handling a quest and not by the closing itself.
    EXPECT_EQ(task()->OrderAppShownPages().size(), 1u) << "no quest row: nothing happens";
}

TEST_F(GameplayTaskTest, TheCompleteRoutineClosesTheAppAndTheLevelCleanupRemovesCityAndPlayer) {
    openStore();
    hud()->launch();
    task()->startRoutine(task()->CoroutineCompleteTask(true));
    // No frame runs after startRoutine, so the app has to be gone and play stopped before the
    // routine first waits.
    EXPECT_EQ(journal().count("order app destroyed"), 1);
    EXPECT_EQ(task()->OrderApp(), nullptr);
    EXPECT_FALSE(game::GameState::Current().IsGamePlaying());
    EXPECT_GE(journal().frameOf("input off"), 0);

    // The completed routine leaves city and player in place; it is this separate call that removes
    // them, again without a frame in between.
    task()->CleanupByLevelComplete();
    EXPECT_EQ(journal().count("city destroyed"), 1);
    EXPECT_EQ(journal().count("player destroyed"), 1);
    EXPECT_EQ(task()->City(), nullptr);
}

TEST_F(GameplayTaskTest, PausingStampsTheLastActiveTimeAndResumingDoesNot) {
    openStore();
    game::ArchiveMapStatus* status = game::Managers::Instance()->Archive()->MapStatus();
    const engine::DateTime started = status->GetLastActiveTime();
    // Lets time pass first, so that a new stamp would differ from the one taken at the start.
    engine().runFor(5.0);
    engine().sendPause(false);
    EXPECT_EQ(status->GetLastActiveTime(), started);
    engine().sendPause(true);
    EXPECT_GT(status->GetLastActiveTime(), started);
}

TEST_F(GameplayTaskTest, TheCityNavigationMeshBelongsToTheTaskObject) {
    openStore();
    ASSERT_EQ(engine::Navigation::of(engine()).dataSetCount(), 1);
    // Only the task's object is destroyed, not the scene. The mesh can therefore go only if its
    // lifetime is tied to that object.
    engine().destroy(&task()->gameObject());
    engine().runFrame();
    EXPECT_EQ(engine::Navigation::of(engine()).dataSetCount(), 0)
        << "dropped with the task on the day reload";
}

} // namespace

namespace {

class StoreLevelNavigationTest : public storetest::StoreRunTest {
protected:
    StoreLevelNavigationTest() : StoreRunTest("tests/game/tasksystem/fixtures") {}

    static engine::NavMeshData floor() {
        // A flat square of 8 by 8 at the origin; the four numbers in the middle are the identity
        // rotation.
        engine::NavMeshData data;
        data.walkables.push_back(
            engine::NavMeshBox{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 8.0f}});
        return data;
    }
};

TEST_F(StoreLevelNavigationTest, TheLevelHoldsItsOwnPiecesWhileEnabledAndOnlyWhenItHasAny) {
    engine::Navigation& navigation = engine::Navigation::of(engine());
    // Stands for a mesh that was loaded earlier, so the test can tell leaving it alone from
    // replacing it.
    navigation.addNavMeshData(floor());

    engine::GameObject* bare = engine().createForBuild("BareLevel");
    bare->addComponent<game::QVLevelMapMyGame>();
    engine().finishBuild(*bare);
    bare->setActive(false);
    EXPECT_EQ(navigation.dataSetCount(), 1) << "a level without pieces leaves the mesh alone";

    engine::GameObject* object = engine().createForBuild("StoreLevel");
    auto* level = object->addComponent<game::QVLevelMapMyGame>();
    // The pieces are set before finishBuild, since the level registers them when it becomes
    // enabled there. Of the three entries the one without data is skipped, which leaves two.
    level->SetNavMeshData(
        {{floor(), {0.0f, 0.0f, 0.0f}}, {std::nullopt, {}}, {floor(), {20.0f, 0.0f, 0.0f}}});
    engine().finishBuild(*object);
    EXPECT_EQ(navigation.dataSetCount(), 2) << "what was loaded is replaced by the present pieces";
    object->setActive(false);
    // Disabling takes the level's two pieces away, and the mesh it replaced does not come back.
    EXPECT_EQ(navigation.dataSetCount(), 0);
}

TEST_F(StoreLevelNavigationTest, TheLevelTemplateCarriesItsPiecesAndTheirOffsets) {
    engine::DocumentResult result = engine::loadDocument(engine(), nlohmann::json::parse(R"(
        {"objects": [{"name": "StoreLevel", "components": [{"type": "QVLevelMapMyGame", "fields": {
            "_navMeshData": [
                {"navMeshData": {"walkables": [{"position": [0, 0, 0], "size": [8, 0, 8]}]},
                 "navMeshDataOffset": [20, 0, 0]},
                {"navMeshData": null}]}}]}]})"),
                                                         "level");
    ASSERT_TRUE(result.ok()) << result.error->text();
    engine::Navigation& navigation = engine::Navigation::of(engine());
    // Clears the navigation before the template is instantiated, so the count below belongs to the
    // new level alone. Of its two entries one is null, which leaves one.
    navigation.removeAllNavMeshData();
    ASSERT_NE(engine::Resources::of(engine()).instantiate(*result.roots[0].get()), nullptr);
    EXPECT_EQ(navigation.dataSetCount(), 1);
    // The first point lies at (1, 0, 1) as seen from the offset of 20. The second is the same spot
    // without the offset and would be on the mesh if the offset were ignored.
    EXPECT_TRUE(navigation.isOnNavMesh({21.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(navigation.isOnNavMesh({1.0f, 0.0f, 1.0f}));
}

} // namespace
