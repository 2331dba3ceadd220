/*
 * Runs the play controller in an engine with doubles for panels, cameras, settings dialog and
 * level, and checks a run from loading to its result. Tests that need services build the holder
 * first, then the controller tree; finishBuild wakes the controller and the next frame loads and
 * starts the level. The doubles count calls or write down the run state at the moment they are
 * called, so order can be checked as well as outcome. Further tests cover pool pre-warming, the
 * camera and controller caches, the scene light and what a result leaves in the saves.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/IStoreSimulation.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerSplashLoading.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/controller/LevelShellServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/ADManagerBREVIK.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/ColorManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/PrefabManager.h"
#include "game/managers/SpriteManager.h"
#include "tests/game/tasksystem/TaskSystemDoubles.h"
#include "tests/support/RunFixture.h"
#include "tests/support/ServiceHolderBuilder.h"

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

using game::ControllerUI;
using game::GameState;
using testsupport::RunFixture;
using State = GameState::State;
using ::testing::ElementsAre;

namespace {

// Kept in the current engine's store instead of a static variable, so the entries belong to one
// run and do not carry over from test to test.
std::vector<std::string>& StateJournal() {
    return engine::Engine::current().store<std::vector<std::string>>();
}

// Joins the event with the name of the state at the moment of the call, for example "hud
// shown:BeforePlaying". The table is indexed by the numeric value of the state, so its entries
// must keep the order of the enum, and a new state needs its name at the matching position.
void note(const std::string& what) {
    static const char* names[] = {"None",  "Prepare", "BeforePlaying", "Playing",
                                  "Pause", "Revive",  "GameOver",      "PassLevel"};
    StateJournal().push_back(what + ":" + names[static_cast<int>(GameState::Current().gameState())]);
}

// Panel doubles: each notes the run state whenever it is shown or told something.
class FakeHud : public engine::Component, public game::IQVPfUIMenuPlaying {
public:
    // Runs when the panel becomes active, so the entry tells in which state the UI switched to it.
    // A panel that stays hidden leaves no entry.
    void onEnable() override { note("hud shown"); }
    void SetController(game::ControllerGame* c) override { controller = c; }
    void GameTip_RemoveAllTips() override { ++tipClears; }
    game::ControllerGame* controller = nullptr;
    int tipClears = 0;
};

class FakeMenuMain : public engine::Component, public game::IQVPfUIMenuMain {
public:
    void SetController(game::ControllerGame* c) override { controller = c; }
    void SetLevelMode(game::VirtualLevels::LevelType type) override {
        levelType = type;
        note("level type");
    }
    game::ControllerGame* controller = nullptr;
    game::VirtualLevels::LevelType levelType = game::VirtualLevels::LevelType::None;
};

class FakeSetting : public game::QVObjectPoolItemBase, public game::IQVPfUISetting {
public:
    static void describe(engine::FieldList<FakeSetting>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    // Both callbacks are only stored. A test calls them itself to play the part of the player
    // pressing home or closing the dialog.
    void SetOnButtonClickHome(std::function<void()> action) override { home = std::move(action); }
    void SetModeMain() override { mainMode = true; }
    void ShowUI(bool, bool, std::function<void()> onExit) override { exit = std::move(onExit); }
    std::function<void()> home;
    std::function<void()> exit;
    bool mainMode = false;
};

class PrewarmProbe : public game::QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<PrewarmProbe>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>();
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
};

// A store level that turns the scene light; it has no stages, which is enough for loading it.
class LightLevel : public game::QVLevelMapBase, public game::IQVLevelMapMyGame {
public:
    static void describe(engine::FieldList<LightLevel>& fields) {
        // The angle is a described field so that the level template in the fixtures can set it;
        // the light test expects 30, 60, 0 from there, not the zero default below.
        fields.inherit<game::QVLevelMapBase>().field("lightAngle", &LightLevel::lightAngle);
    }
    void SetController(game::ControllerGame*) override {}
    void SetLevelData(std::shared_ptr<game::QVJSONLevelData> data) override { levelData = std::move(data); }
    const std::shared_ptr<game::QVJSONLevelData>& LevelData() const override { return levelData; }
    // Answering true is what makes the controller turn the scene light by this level's angle.
    bool OverrideLight() const override { return true; }
    glm::vec3 DirectionalLightAngle() const override { return lightAngle; }
    glm::vec3 lightAngle{0.0f};
    std::shared_ptr<game::QVJSONLevelData> levelData;
};

// The camera components the controller only holds.
class FakeCameraChanger : public engine::Component, public game::IControllerCameraChanger {
public:
    void SetActiveCameraCustom(game::IQVCMHandlerFreeLook*) override {}
};
class FakeCameraManager : public engine::Component, public game::IControllerCameraManager {
public:
    void ActivateNewCamera(engine::Component*, bool, engine::BlendStyle, float) override {}
};

class TestControllerUI : public ControllerUI {
public:
    // Fills the panel references that the base class otherwise holds empty. It has to run before
    // finishBuild wakes the object, because the first panel is already chosen while waking.
    void wire(engine::GameObject* m, engine::GameObject* p, engine::GameObject* s, engine::GameObject* f) {
        _menuMain = engine::Ref<engine::GameObject>(m);
        _menuPlaying = engine::Ref<engine::GameObject>(p);
        _menuPlayResultSuccess = engine::Ref<engine::GameObject>(s);
        _menuPlayResultFail = engine::Ref<engine::GameObject>(f);
    }
};

// A play controller whose level is built in code: one stage with one journal task.
class TestControllerGame : public game::ControllerGame {
public:
    // Must also come before finishBuild. The map root set here is the parent under which the level
    // is later created.
    void wire(engine::Light* light, engine::GameObject* mapRoot, engine::GameObject* hand) {
        _directionalLight = engine::Ref<engine::Light>(light);
        _mapRoot = engine::Ref<engine::GameObject>(mapRoot);
        ParentHand = engine::Ref<engine::GameObject>(hand);
    }
    tasktest::JournalTask* task = nullptr;
    std::vector<tasktest::JournalTask::Tagged> journal;
    // Counted in the overrides below, before any base handling, so a test can tell a refused call
    // from one that went through.
    int loads = 0;
    int successes = 0;
    int fails = 0;
    // With realResults the controller's own result handling runs after the count.
    bool realResults = false;

    // With a test level the controller's own loading runs instead of the level built here.
    void setTestLevel(std::shared_ptr<const engine::Template> level) { _testLevel = std::move(level); }

protected:
    // Builds the level the way a loaded one would arrive: the root is created for building under
    // the map root, stage and task are linked to it, and finishBuild comes last. Waking it earlier
    // would let the level see an empty stage list and the task run without its journal.
    game::QVLevelMapBase* _LoadLevel() override {
        ++loads;
        // The load is counted before this branch, so it is counted whichever way the level is
        // made.
        if (_testLevel) return ControllerGame::_LoadLevel();
        engine::Engine& e = engine();
        engine::GameObject* root = e.createForBuild("Level", MapRoot());
        auto* level = root->addComponent<tasktest::TestLevel>();
        level->setMapRoot(e.createObject("Map", &root->transform()));
        auto* stageObject = e.createObject("Stage", &root->transform());
        auto* stage = stageObject->addComponent<tasktest::TestStage>();
        task = e.createObject("Task", &stageObject->transform())->addComponent<tasktest::JournalTask>();
        task->name = "T";
        task->journal = &journal;
        // Two frames of preparation keep the task's "Prepare" and "Start" apart, so the first test
        // can check the state between them.
        task->prepareFrames = 2;
        stage->setTasks({task});
        level->setStages({stage});
        e.finishBuild(*root);
        return level;
    }
    // Without realResults the base handling is left out: no bonus, save or result screen. The run
    // state still changes, which shows that the state is set outside this override.
    void _ProcessSuccess(game::QVLevelMapBase* level) override {
        ++successes;
        if (realResults) ControllerGame::_ProcessSuccess(level);
    }
    void _ProcessFail(game::QVLevelMapBase* level) override {
        ++fails;
        if (realResults) ControllerGame::_ProcessFail(level);
    }
};

class PlayControllerTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        launch("tests/game/controller/fixtures");
        // The registry belongs to the run, so the doubles can only be added after launch.
        // Templates name their components by these strings, which therefore have to match the
        // fixture files.
        auto& registry = engine::ComponentRegistry::of(*run);
        registry.add<FakeSetting>("FakeSetting");
        registry.add<PrewarmProbe>("PrewarmProbe");
        registry.add<LightLevel>("LightLevel");
    }

    // The modules are added between createForBuild and finishBuild, so they are all present when
    // the holder wakes and may look each other up.
    void buildHolder() {
        engine::GameObject* holder = run->createForBuild("Managers");
        testsupport::addServiceModules(*holder, false);
        run->finishBuild(*holder);
    }

    // The play scene's controller object with its panels; woken by finishBuild.
    TestControllerGame& buildController(bool withCameras = true,
                                        std::shared_ptr<const engine::Template> testLevel = nullptr) {
        // The root stays asleep until finishBuild, which gives time to add the panels, wire the
        // references and set the test level. Moving finishBuild up would wake the controller with
        // empty references.
        engine::GameObject* root = run->createForBuild("Controller");
        ui = root->addComponent<TestControllerUI>();
        // Leaving both cameras out is how a test makes the controller's component fetch stop
        // early.
        if (withCameras) {
            root->addComponent<FakeCameraChanger>();
            root->addComponent<FakeCameraManager>();
        }
        controller = root->addComponent<TestControllerGame>();
        // Null keeps the level built in code; a template switches _LoadLevel to the controller's
        // own loading.
        controller->setTestLevel(std::move(testLevel));
        light = run->createObject("Light", &root->transform())->addComponent<engine::Light>();
        light->type = engine::LightType::Directional;
        controller->wire(light, run->createObject("MapRoot", &root->transform()),
                         run->createObject("Hand", &root->transform()));
        auto* panels = run->createObject("UI", &root->transform());
        auto* mainPanel = run->createObject("MenuMain", &panels->transform());
        main = mainPanel->addComponent<FakeMenuMain>();
        auto* hudPanel = run->createObject("MenuPlaying", &panels->transform());
        hud = hudPanel->addComponent<FakeHud>();
        success = run->createObject("Success", &panels->transform());
        fail = run->createObject("Fail", &panels->transform());
        ui->wire(mainPanel, hudPanel, success, fail);
        run->finishBuild(*root);
        return *controller;
    }

    State state() const { return GameState::Current().gameState(); }

    TestControllerGame* controller = nullptr;
    TestControllerUI* ui = nullptr;
    engine::Light* light = nullptr;
    FakeMenuMain* main = nullptr;
    FakeHud* hud = nullptr;
    engine::GameObject* success = nullptr;
    engine::GameObject* fail = nullptr;
};

} // namespace

TEST_F(PlayControllerTest, OneLoadRunsTheStatesInOrderAndPlayingPrecedesTheTasksPreparation) {
    buildHolder();
    buildController();
    // Waking alone shows the main panel and clears the tips once, but sets no mode and loads no
    // level.
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::None);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_EQ(hud->tipClears, 1);
    EXPECT_EQ(controller->CurrentLevel(), nullptr);

    // This single frame carries the run from no level to Playing; the checks below take the order
    // from the two journals.
    run->runFrame();
    ASSERT_NE(controller->CurrentLevel(), nullptr);
    EXPECT_EQ(main->controller, controller);
    EXPECT_EQ(hud->controller, controller);
    EXPECT_EQ(main->levelType, game::VirtualLevels::LevelType::LevelNormal);
    // The level type is passed on during Prepare, and the HUD is already shown in BeforePlaying,
    // one state before Playing.
    EXPECT_THAT(StateJournal(), ElementsAre("level type:Prepare", "hud shown:BeforePlaying"));
    ASSERT_GE(controller->journal.size(), 3u);
    EXPECT_EQ(controller->journal[0].entry.step, "TaskAwake");
    // The level wakes while the state is still None, so a task must not count on a run state in
    // its awake step.
    EXPECT_EQ(controller->journal[0].entry.state, State::None);
    EXPECT_EQ(controller->journal[1].entry.step, "InitialCamera");
    EXPECT_EQ(controller->journal[1].entry.state, State::Playing);
    EXPECT_EQ(controller->journal[2].entry.step, "Prepare");
    EXPECT_EQ(controller->journal[2].entry.state, State::Playing);
    EXPECT_EQ(state(), State::Playing);
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_TRUE(hud->gameObject().activeSelf());

    // The task asked for two preparation frames, so after two more frames its last step is
    // "Start".
    run->runFrames(2);
    EXPECT_EQ(controller->task->steps().back(), "Start");
    EXPECT_TRUE(controller->task->IsTaskStarted());
}

TEST_F(PlayControllerTest, StartingTwiceIsRefused) {
    buildHolder();
    buildController();
    run->runFrame();
    EXPECT_FALSE(controller->StartGame()) << "already started";
    // Puts the state back to the one before playing. The start must still be refused, so the
    // refusal does not rest on the state alone.
    GameState::Current().SetGameState(State::BeforePlaying);
    EXPECT_FALSE(controller->StartGame());
}

TEST_F(PlayControllerTest, ALevelYieldsAtMostOneResult) {
    buildHolder();
    buildController();
    run->runFrame();
    EXPECT_TRUE(controller->ProcessSuccess(controller->CurrentLevel()));
    EXPECT_EQ(state(), State::PassLevel);
    // The level has already passed, so this late fail must neither reach the result handling nor
    // change the state.
    controller->ProcessFail(controller->CurrentLevel());
    EXPECT_EQ(controller->fails, 0);
    EXPECT_EQ(state(), State::PassLevel);
    // Even with the state forced to GameOver the same level gives no second success; the count
    // stays at 1.
    GameState::Current().SetGameState(State::GameOver);
    EXPECT_FALSE(controller->ProcessSuccess(controller->CurrentLevel()));
    EXPECT_EQ(controller->successes, 1);
}

TEST_F(PlayControllerTest, RetryCleansUpAndLoadsTheLevelAgain) {
    buildHolder();
    buildController();
    run->runFrame();
    controller->OnButtonRetry();
    // One load came from the first frame and one from the retry, which reloads and starts within
    // the call, with no frame in between.
    EXPECT_EQ(controller->loads, 2);
    EXPECT_EQ(state(), State::Playing);
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::Playing) << "the new start switches to playing";
}

TEST_F(PlayControllerTest, AMissingCameraChangerStopsTheFetchBeforeTheUI) {
    buildHolder();
    // The UI component is present here; only the cameras are missing. UI() is still null because
    // the fetch gives up at the camera changer and never gets to it.
    buildController(false);
    EXPECT_EQ(controller->UI(), nullptr);
    EXPECT_EQ(controller->MyCameraChanger(), nullptr);
    run->runFrame();
    EXPECT_EQ(state(), State::Playing) << "the level still starts";
    // The panels are told about the controller through the fetched UI, so the HUD never hears of
    // it.
    EXPECT_EQ(hud->controller, nullptr);
}

TEST_F(PlayControllerTest, TheSettingsDialogOpensOnceUntilItCloses) {
    buildHolder();
    buildController();
    run->runFrame();
    // The dialog comes from a template whose component is the FakeSetting registered in SetUp,
    // which is why it can be found by type.
    controller->OnButtonSettingFromPlay();
    auto dialogs = run->findObjectsOfType<FakeSetting>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->mainMode);
    ASSERT_TRUE(dialogs[0]->exit);
    controller->OnButtonSettingFromPlay();
    EXPECT_EQ(run->findObjectsOfType<FakeSetting>().size(), 1u) << "nothing while open";
    // Closing is reported only through this callback; until it runs, the controller treats the
    // dialog as open and ignores the button.
    dialogs[0]->exit();
    EXPECT_FALSE(controller->IsSettingOpen());
    dialogs[0]->home();
    // The home action asks for the main scene, and the check is made after a frame in which the
    // change can take place.
    run->runFrame();
    EXPECT_EQ(run->scenes().activeSceneName(), "scene_main");
}

TEST_F(PlayControllerTest, UIModesSwitchPanelsAndNoneKeepsTheCurrentMode) {
    // No service holder is built and no frame is run: switching panels needs neither.
    buildController();
    ui->SetUIMode(ControllerUI::UIMode::PlayResultFail);
    EXPECT_TRUE(fail->activeSelf());
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultFail);

    // A pushed mode is laid over the one below, so the fail panel stays visible. The stacked
    // objects further down behave differently: there only the top is shown.
    ui->PushUIMode(ControllerUI::UIMode::Playing, 0.0f);
    EXPECT_TRUE(fail->activeSelf());
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::Playing);
    ui->PopupUIMode();
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultFail);

    ui->_PuchStackedUI(success, 0.0f);
    ui->_PuchStackedUI(&hud->gameObject(), 0.0f);
    EXPECT_FALSE(success->activeSelf()) << "pushing hides the previous top";
    ui->_PopupStackedUI(0.0f);
    EXPECT_FALSE(hud->gameObject().activeSelf());
    EXPECT_TRUE(success->activeSelf()) << "popping shows the one below";

    // None hides the shown objects but leaves the mode list as it was, so the current mode still
    // reads PlayResultFail with nothing on screen.
    ui->SetUIMode(ControllerUI::UIMode::None);
    EXPECT_FALSE(fail->activeSelf());
    EXPECT_TRUE(ui->CurrentShowing().empty());
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultFail);

    ui->SetUIMode(ControllerUI::UIMode::Main);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_FALSE(success->activeSelf()) << "a mode change clears the stack";
}

TEST_F(PlayControllerTest, PrewarmCreatesOneObjectPerFrameAndSkipsMissingTemplates) {
    buildHolder();
    // The list is what should be created, whether or not a template exists. It adds up to 50,
    // while the loop below can make only the 22 objects that have one.
    auto list = game::ControllerSplashLoading::PrewarmList();
    int total = 0;
    for (const auto& entry : list)
        total += entry.count;
    EXPECT_EQ(total, 50) << "a fresh tutorial file: the arrow is pre-warmed";

    engine::GameObject* object = run->createForBuild("SplashLoading");
    auto* loading = object->addComponent<game::ControllerSplashLoading>();
    run->finishBuild(*object);
    // The fixture has templates for the dough boxes (2), the dough (16) and the first customer (4).
    std::vector<int> created;
    // 2 + 16 + 4 gives 22 objects at one a frame, so frame 22 (index 21) makes the last one. The
    // eight frames after it must add nothing, which shows that entries without a template neither
    // count nor hold up the pool.
    for (int frame = 0; frame < 30; ++frame) {
        run->runFrame();
        created.push_back(loading->CreatedObjectCount());
    }
    EXPECT_EQ(created[0], 1);
    EXPECT_EQ(created[1], 2);
    EXPECT_EQ(created[21], 22);
    EXPECT_EQ(created[29], 22);
    EXPECT_TRUE(loading->IsObjectPoolReady());
    EXPECT_FLOAT_EQ(loading->ProgressValueForObjectLoad(), 0.5f);
    auto* pool = game::Managers::Instance()->ObjectPool();
    EXPECT_EQ(pool->transform().childCount(), 22) << "each ends parked in the pool";
}

TEST_F(PlayControllerTest, ATutorialArrowShownThreeTimesIsNotPrewarmed) {
    buildHolder();
    auto* archive = game::Managers::Instance()->Archive();
    ASSERT_NE(archive, nullptr);
    // Three recorded shows take the arrow off the list, so the total falls from 50 to 49.
    archive->Tutorial().AddTutorialShowCountForTutorialID(2001, 3, false);
    int total = 0;
    for (const auto& entry : game::ControllerSplashLoading::PrewarmList())
        total += entry.count;
    EXPECT_EQ(total, 49);
}

TEST_F(PlayControllerTest, StartingReplacesACameraCachedInAnEarlierScene) {
    engine::GameObject* earlier = run->createObject("EarlierCamera");
    earlier->setTag(engine::Camera::kMainCameraTag);
    auto* earlierCamera = earlier->addComponent<engine::Camera>();
    ASSERT_EQ(game::MyHelper::GetCamera(), earlierCamera);
    // Only the tag moves to the new camera. The old one is still alive, so the cached pointer
    // stays valid and keeps being returned, although a new lookup by tag would find the other.
    earlier->setTag("Untagged");
    engine::GameObject* current = run->createObject("Camera");
    current->setTag(engine::Camera::kMainCameraTag);
    auto* currentCamera = current->addComponent<engine::Camera>();
    EXPECT_EQ(game::MyHelper::GetCamera(), earlierCamera) << "still alive, so still cached";

    buildHolder();
    // Waking the controller is enough to drop the cached camera; no frame is run before the check.
    buildController();
    EXPECT_EQ(game::MyHelper::GetCamera(), currentCamera);
}

TEST_F(PlayControllerTest, ALevelThatOverridesTheLightTurnsTheSceneLight) {
    // Loading through a test level logs an error on purpose, and the test looks for that message
    // below, so errors must not fail this run.
    allowErrors = true;
    buildHolder();
    auto level = engine::Resources::of(*run).loadTemplate("Levels/LightLevel");
    ASSERT_NE(level, nullptr);
    buildController(true, level);
    run->runFrame();
    EXPECT_TRUE(run->log().contains(engine::LogLevel::Error,
                                    std::string(game::ControllerGame::TestLevelWarning) + "LightLevel"));
    ASSERT_EQ(controller->MapRoot()->childCount(), 1) << "the test level is installed under the map root";
    EXPECT_NE(controller->MapRoot()->children()[0]->gameObject().getComponent<LightLevel>(), nullptr);
    // The angle the fixture template gives the level. Both sides go through the same conversion,
    // so the quaternions can be compared part by part within 1e-5.
    const glm::quat expected = engine::eulerDegreesToQuat({30.0f, 60.0f, 0.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(light->transform().rotation(), expected, 1e-5f)));

    // A later direct call replaces the level's rotation; it does not add to it.
    controller->SetLightRotation({10.0f, 20.0f, 0.0f});
    const glm::quat turned = engine::eulerDegreesToQuat({10.0f, 20.0f, 0.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(light->transform().rotation(), turned, 1e-5f)));
}

TEST_F(PlayControllerTest, TheCachedControllerIsLookedUpAgainOnceDestroyed) {
    buildHolder();
    // The lookup gives null while there is no controller, and that miss must not be remembered, or
    // the next check would fail.
    EXPECT_EQ(game::AfxGlobal::GetControllerGame(), nullptr);
    TestControllerGame* first = &buildController();
    EXPECT_EQ(game::AfxGlobal::GetControllerGame(), first);
    // The cache now refers to a destroyed object. The next lookup has to notice this and find the
    // new controller.
    run->destroyImmediate(&first->gameObject());
    TestControllerGame* second = &buildController();
    EXPECT_EQ(game::AfxGlobal::GetControllerGame(), second);
}

TEST_F(PlayControllerTest, ASuccessPaysTheBonusSavesItAndAdvancesTheLevel) {
    buildHolder();
    buildController().realResults = true;
    run->runFrame();
    auto* holder = game::Managers::Instance();
    game::ArchiveItems& items = holder->Archive()->Items();
    const float money = items.GetMoney();
    const int gems = items.GetGem();
    // Read before the success, because the success moves the index on and the gem bonus is worked
    // out from the level just played.
    const int level =
        holder->Level()->GetCurrentVirtualLevelIndex(game::LevelManager::QVVirtualLevelType::MainPlay);

    ASSERT_TRUE(controller->ProcessSuccess(controller->CurrentLevel()));
    run->runFrame();
    // A level without level data counts as normal difficulty: the bonus of 10 times 1, and the gem bonus.
    EXPECT_FLOAT_EQ(items.GetMoney(), money + 10.0f);
    EXPECT_EQ(items.GetGem(),
              gems + static_cast<int>(game::AfxNumberBalancing::GetBonusGemLevelClear(level)));
    EXPECT_FLOAT_EQ(GameState::Current().GameResult.TotalBonusMoney, 10.0f);
    EXPECT_EQ(holder->Level()->GetCurrentVirtualLevelIndex(game::LevelManager::QVVirtualLevelType::MainPlay),
              level + 1);
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultSuccess);
    EXPECT_TRUE(success->activeSelf());

    const float saved = items.GetMoney();
    // Money in memory ends with this run. After the new launch only the holder is built, so the
    // amount compared comes from the save files and not from another result.
    quit();
    launch("tests/game/controller/fixtures");
    buildHolder();
    EXPECT_FLOAT_EQ(game::Managers::Instance()->Archive()->Items().GetMoney(), saved)
        << "the bonus was saved";
}

TEST_F(PlayControllerTest, AFailCountsAndSavesTheFailAndShowsTheFailScreen) {
    buildHolder();
    buildController().realResults = true;
    run->runFrame();
    auto* holder = game::Managers::Instance();
    const int level = GameState::Current().CurrentVirtualLevelIndex;
    // Fail counts are kept under the index plus one: a fail at index 0 is counted for level 1.
    const int failsBefore = holder->Archive()->Status().GetLevelFailCount(level + 1);

    controller->ProcessFail(controller->CurrentLevel());
    EXPECT_EQ(holder->Archive()->Status().GetLevelFailCount(level + 1), failsBefore + 1);
    EXPECT_EQ(state(), State::GameOver);
    EXPECT_EQ(ui->GetCurrentUIMode(), ControllerUI::UIMode::PlayResultFail);
    EXPECT_TRUE(fail->activeSelf());

    quit();
    launch("tests/game/controller/fixtures");
    buildHolder();
    // Read through a new holder after a new launch, so the raised count must have been written to
    // disk.
    EXPECT_EQ(game::Managers::Instance()->Archive()->Status().GetLevelFailCount(level + 1), failsBefore + 1);
}
