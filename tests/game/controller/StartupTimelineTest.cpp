/*
 * Starts the game from its splash scene with the shipped scenes and follows it through loading
 * into play, counting frames to check when each hand-over happens. It also checks what a launch
 * leaves on disk, by comparing the save folder across launches and after a quit. Times are turned
 * into frames at 1/60 s, and the same float additions are repeated where rounding decides the
 * frame. The order matters throughout: settings and preferences are planted after launch but
 * before the splash scene opens, and the folder is read after quit, which saves as well.
 */
#include "game/archive/ArchiveManager.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/ControllerSplashLoading.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/QVSceneManager.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/Managers.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/support/RunFixture.h"

#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/services/PublisherService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <map>

using game::GameState;
using testsupport::RunFixture;
using State = GameState::State;

namespace {

class StartupTimelineTest : public RunFixture {
protected:
    std::string scene() const { return run->scenes().activeSceneName(); }
    State state() const { return GameState::Current().gameState(); }
    std::int64_t mtimeOf(const char* file) const {
        return std::filesystem::last_write_time(saves / file).time_since_epoch().count();
    }
    // Gives null both when the path finds no object and when the object lacks the component, so
    // callers need a single check.
    template <class T> T* on(const char* path) const {
        engine::GameObject* found = run->find(path);
        return found ? found->getComponent<T>() : nullptr;
    }
    // -1 lies outside the alpha range, so a missing image fails a comparison instead of passing as
    // transparent.
    float alphaOf(const char* path) const {
        auto* image = on<engine::Image>(path);
        return image ? image->color.w : -1.0f;
    }
};

} // namespace

TEST_F(StartupTimelineTest, SplashThenLoadingThenPlayFrameByFrame) {
    engine::Engine& e = launch();
    // Planted between launch and the opening of the splash scene, so its absence afterwards shows
    // that the start-up cleared it.
    e.prefs().setInt("left by an earlier build", 1);
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    EXPECT_FALSE(e.prefs().hasKey("left by an earlier build")) << "cleared at every launch";
    EXPECT_EQ(e.app().targetFrameRate, 60);
    EXPECT_FLOAT_EQ(engine::PublisherService::of(e).interstitialInterval(), 120.0f);
    ASSERT_TRUE(game::Managers::HasInstance());
    // Both logos start from their first colour; the publisher's curve shows it by half time, the studio's
    // fades linearly over the whole splash.
    EXPECT_FLOAT_EQ(alphaOf("Canvas/LogoPublisher"), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf("Canvas/LogoStudio"), 0.0f);

    // 120 float additions of 1/60 give 1.9999993: the splash hands over on frame 121.
    const int splashFrames = framesToReach(2.0f);
    ASSERT_EQ(splashFrames, 121);
    // 60 frames are one second, half of the two-second splash, so the linear fade stands at 0.5.
    e.runFrames(60);
    EXPECT_NEAR(alphaOf("Canvas/LogoPublisher"), 1.0f, 1e-4f);
    EXPECT_NEAR(alphaOf("Canvas/LogoStudio"), 0.5f, 1e-4f);
    // 60 frames have run; 121 - 61 = 60 more stop at frame 120, the last one that still shows the
    // splash.
    e.runFrames(splashFrames - 61);
    EXPECT_EQ(scene(), "scene_splash");
    EXPECT_NEAR(alphaOf("Canvas/LogoStudio"), 1.0f, 1e-4f);
    e.runFrame();
    EXPECT_EQ(scene(), "scene_splash_loading");
    EXPECT_EQ(game::QVSceneManager::CurrentScene(), "scene_splash_loading");

    auto* loading = e.findFirstObjectOfType<game::ControllerSplashLoading>();
    ASSERT_NE(loading, nullptr);
    auto* slider = on<engine::Slider>("Canvas/ProgressBar");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(alphaOf("Canvas/Logo"), 0.0f) << "the loading logo fades in from transparent";
    // First loading frame: the pre-warm creates the first shipped pooled template; it finishes one
    // template a frame, well inside the bar's 1.5 s.
    e.runFrame();
    // One frame of 1/60 s over the bar's 1.5 s gives about 0.011.
    EXPECT_FLOAT_EQ(loading->ProgressValueForTime(), (1.0f / 60.0f) / 1.5f);
    EXPECT_EQ(loading->CreatedObjectCount(), 1);
    EXPECT_FALSE(loading->IsObjectPoolReady());
    e.runFrame();
    EXPECT_FLOAT_EQ(slider->value(), loading->ProgressValue());

    const int timeFrames = framesToReach(1.5f);
    // Two loading frames have already run, so they are taken off to land exactly on the frame
    // where 1.5 s is reached.
    e.runFrames(timeFrames - 2);
    EXPECT_TRUE(loading->IsProgressReady());
    EXPECT_FLOAT_EQ(loading->ProgressValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf("Canvas/Logo"), 1.0f) << "the one-second fade is over";
    EXPECT_FALSE(loading->IsSceneTransitionPending()) << "tried first thing in the next frame";
    // The bar was full at the end of the last frame; only this one notices it and starts the wait.
    e.runFrame();
    EXPECT_TRUE(loading->IsSceneTransitionPending());
    // 0.15 s later (9 frames at 60 fps) the play scene opens.
    e.runFrames(8);
    EXPECT_EQ(scene(), "scene_splash_loading");
    e.runFrame();
    EXPECT_EQ(scene(), "scene_play");
    EXPECT_EQ(GameState::Current().NextSceneToLoad, "scene_play");
    EXPECT_EQ(state(), State::None);

    auto* controller = game::AfxGlobal::FindControllerGame();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(game::Managers::Instance()->GetControllerGame(), controller);
    EXPECT_EQ(controller->CurrentLevel(), nullptr) << "the preparation waits one frame";
    // The preparation is due in this frame, which loads the level, places it under the map root
    // and starts it.
    e.runFrame();
    ASSERT_NE(controller->CurrentLevel(), nullptr);
    EXPECT_TRUE(controller->CurrentLevel()->IsLevelStarted());
    EXPECT_EQ(controller->CurrentLevel()->transform().parent(), controller->MapRoot());
    EXPECT_EQ(state(), State::Playing);

    // The scene's directional light is the one the controller turns.
    auto* light = e.findFirstObjectOfType<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, engine::LightType::Directional);
    controller->SetLightRotation({10.0f, 20.0f, 0.0f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(light->transform().rotation(),
                                           engine::eulerDegreesToQuat({10.0f, 20.0f, 0.0f}), 1e-5f)));

    // The level counts play time from its first update on, one float frame delta at a time.
    e.runFrames(60);
    // Built by sixty additions because rounding adds up: the sum may differ slightly from 1.0f,
    // and the game's clock carries the same error.
    float expected = 0.0f;
    for (int i = 0; i < 60; ++i)
        expected += 1.0f / 60.0f;
    EXPECT_FLOAT_EQ(GameState::Current().PlayTimeInLevel, expected);
    EXPECT_EQ(state(), State::Playing);
}

TEST_F(StartupTimelineTest, LeavingForThePlayOrTheMainSceneForgetsTheCachedCamera) {
    // Both ways out of a scene go through the same steps, each in a newly launched engine, so a
    // camera cached in the first round cannot help the second.
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"LoadPlay", [] { game::QVSceneManager::LoadPlay(); }},
        {"LoadMain", [] { game::QVSceneManager::LoadMain(); }},
    };
    for (const auto& [name, load] : switches) {
        SCOPED_TRACE(name);
        engine::Engine& e = launch();
        engine::GameObject* leaving = e.createObject("LeavingCamera");
        leaving->setTag(engine::Camera::kMainCameraTag);
        auto* leavingCamera = leaving->addComponent<engine::Camera>();
        ASSERT_EQ(game::MyHelper::GetCamera(), leavingCamera);
        // Moving the tag leaves the cached camera alive, so only the scene switch can explain the
        // change of answer below.
        leaving->setTag("Untagged");
        engine::GameObject* staying = e.createObject("StayingCamera");
        staying->setTag(engine::Camera::kMainCameraTag);
        auto* stayingCamera = staying->addComponent<engine::Camera>();
        ASSERT_EQ(game::MyHelper::GetCamera(), leavingCamera) << "cached until the switch";
        load();
        // Checked straight after the call with no frame run, so the cache must be dropped when the
        // switch is requested.
        EXPECT_EQ(game::MyHelper::GetCamera(), stayingCamera);
    }
}

TEST_F(StartupTimelineTest, PublisherSampleMembersGetTheLongerInterstitialInterval) {
    engine::Engine& e = launch();
    // The sample has to be set before the splash opens, since the interval is already settled when
    // that scene is up.
    e.store<engine::ServiceSettings>().abSamples = {"interval180"};
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    EXPECT_FLOAT_EQ(engine::PublisherService::of(e).interstitialInterval(), 180.0f);
}

TEST_F(StartupTimelineTest, FirstLaunchWritesEveryFileButTheMapStatusAndASecondLaunchLoadsThem) {
    launch();
    ASSERT_TRUE(run->scenes().openNow("scene_splash"));
    // Splash, bar and delay take about 2 + 1.5 + 0.15 s, so five seconds reach the play scene with
    // time to spare.
    run->runFor(5.0);
    ASSERT_EQ(scene(), "scene_play");
    // The first task's introduction holds the quests until the player taps it away.
    tapThroughFirstRunScreens();
    quit();

    const char* playerWide[] = {"vexdata_appinfo", "vexdata_it", "vexdata_op", "vexdata_s",  "vexdata_rv",
                                "vexdata_tt",      "vexdata_eq", "vexdata_lc", "vexdata_lh", "vexdata_ch",
                                "vexdata_bs",      "vexdata_us", "vexdata_ll", "vexdata_no"};
    for (const char* file : playerWide)
        EXPECT_TRUE(std::filesystem::exists(saves / file)) << file;
    EXPECT_TRUE(std::filesystem::exists(saves / "vexdata_maps_1")) << "the gameplay task writes it";
    EXPECT_TRUE(std::filesystem::exists(saves / "vexdata_vl01"));
    EXPECT_TRUE(std::filesystem::exists(saves / "vexdata_vl02"));
    // rfind with position 0 matches only at the start of the name, and the resulting true or false
    // is added as 1 or 0.
    int cityParts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        cityParts += entry.path().filename().string().rfind("vexdata_city2_1_", 0) == 0;
    EXPECT_EQ(cityParts, 20);

    // A second launch on the same folder loads: only the application-info file (its timed save and the
    // save on quit) and the map status (the gameplay task stamps the last active time) are written again.
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        before[entry.path().filename().string()] = *engine::Files::readAllText(entry.path().string());
    launch();
    ASSERT_TRUE(run->scenes().openNow("scene_splash"));
    // Four seconds are enough to get into the play scene, just past the roughly 3.7 s of start-up.
    run->runFor(4.0);
    ASSERT_EQ(scene(), "scene_play");
    auto* archive = game::Managers::Instance()->Archive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->LevelClearStatus().GetUnlockedLevelCount(), 1);
    quit();
    // Walks the files of the first launch. One that was rewritten with equal bytes passes, because
    // content is compared and not time.
    for (const auto& [name, bytes] : before) {
        if (name == "vexdata_appinfo" || name == "vexdata_maps_1") continue;
        EXPECT_EQ(*engine::Files::readAllText((saves / name).string()), bytes) << name << " was rewritten";
    }
}

TEST_F(StartupTimelineTest, QuittingSavesTheApplicationInfoFile) {
    launch();
    ASSERT_TRUE(run->scenes().openNow("scene_splash"));
    run->runFor(1.0);
    // Removed while the game is running and with no frame before quit, so the file can only come
    // back through the save on quit.
    std::filesystem::remove(saves / "vexdata_appinfo");
    quit();
    EXPECT_TRUE(std::filesystem::exists(saves / "vexdata_appinfo"));
}

namespace {

// Maps each file name to its full content. The map sorts by name, so two snapshots compare equal
// whatever order the folder is listed in.
std::map<std::string, std::string> snapshotFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = *engine::Files::readAllText(entry.path().string());
    return files;
}

} // namespace

TEST_F(StartupTimelineTest, TheSameSeedAndInputGiveTheSameSavesByteForByte) {
    launch();
    ASSERT_TRUE(run->scenes().openNow("scene_splash"));
    run->runFor(8.0);
    quit();
    const auto first = snapshotFolder(saves);

    // An empty folder makes the second run a first launch too; with the old saves in place it
    // would load them and take another path.
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    launch();
    ASSERT_TRUE(run->scenes().openNow("scene_splash"));
    run->runFor(8.0);
    quit();
    EXPECT_EQ(snapshotFolder(saves), first);
    // 37 matches the files the first-launch test counts: 14 player-wide, 1 map status, 2 level
    // files and 20 city parts. The check also keeps two empty folders from passing as equal.
    EXPECT_EQ(first.size(), 37u);
}

TEST_F(StartupTimelineTest, TheStartUpLinksTheTablesToTheLocalisedTexts) {
    engine::Engine& e = launch();
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    ASSERT_TRUE(game::QVStaticData::HasInstance());
    const auto& tables = *game::QVStaticData::Instance();
    // The text is reached through the table entry, so a correct sentence shows that the tables and
    // the texts were both loaded and linked by the start-up.
    EXPECT_EQ(game::QVTaskType::DescriptionOfTask(tables.TaskInfo->TaskOf(0)), "Use the joystick to walk");
    game::QVStaticDataMenuInfo::RecipeTable recipes;
    // Two entries are needed to show the separator as well as the localised names.
    recipes.add(game::QVInteractableType::QVMenuType::PizzaCheese, true);
    recipes.add(game::QVInteractableType::QVMenuType::DrinkCola, true);
    EXPECT_EQ(game::QVStaticDataMenuInfo::UtilRecipeListToString(&recipes), "Cheese Pizza, Cola");
}
