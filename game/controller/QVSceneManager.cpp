/*
 * Switches scenes for the current engine run and remembers which scene was loaded last. The public
 * load methods do their own preparation and then hand over to `_Load`, which asks the engine for
 * the scene and, when told to, records its name. The recorded name and the ready flag live in one
 * per-run state object, so the query methods read what earlier loads in the same run left behind.
 */
#include "game/controller/QVSceneManager.h"

#include "engine/core/Engine.h"
#include "game/archive/IStoreSimulation.h"
#include "game/config/GameState.h"
#include "game/framework/base/PerRun.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// The default scene name is copied from a static string defined further down, so this state must
// not be created before the file's static objects have been initialised.
struct SceneSwitcherState {
    std::string currentScene = QVSceneManager::_scene_splash;
    bool isNewLoadingSceneReady = true;
};

SceneSwitcherState& State() {
    return PerRun<SceneSwitcherState>();
}

// The size check comes first because `std::equal` is given no end for `b` and would read past a
// shorter string. The casts matter too: `std::tolower` is undefined for negative `char` values.
bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

const std::string QVSceneManager::_scene_splash = "scene_splash";
const std::string QVSceneManager::_scene_splash_loading = "scene_splash_loading";
const std::string QVSceneManager::_scene_loading = "scene_loading";
const std::string QVSceneManager::_scene_main = "scene_main";
const std::string QVSceneManager::_scene_play = "scene_play";

// Without a current engine, nothing is loaded and nothing is recorded. With `record` false the
// scene still opens, but `currentScene` keeps its earlier value.
void QVSceneManager::_Load(const std::string& sceneName, bool record) {
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return;
    run->scenes().loadScene(sceneName);
    if (record) State().currentScene = sceneName;
}

void QVSceneManager::LoadSplash() {
    _Load(_scene_splash, true);
}

void QVSceneManager::LoadSplashLoading() {
    _Load(_scene_splash_loading, true);
}

void QVSceneManager::LoadMain() {
    // The cached camera belongs to the scene being left; the next scene's is fetched afresh.
    MyHelper::ResetCamera();
    // The game is stopped before the load is requested, while the play scene has not yet been
    // replaced.
    if (IStoreSimulation* gameManager = IStoreSimulation::Instance()) gameManager->StopGame();
    SetNewLoadingSceneReady();
    _Load(_scene_main, true);
}

void QVSceneManager::LoadPlay() {
    MyHelper::ResetCamera();
    GameState::Current().NextSceneToLoad = _scene_play;
    _Load(_scene_play, false);
}

void QVSceneManager::UnloadLoading() {
    // The loading scene is never loaded, so there is nothing to unload.
    SetNewLoadingSceneReady();
}

bool QVSceneManager::IsScenePlay(const std::string& sceneName) {
    return equalsIgnoringCase(sceneName, _scene_play);
}

bool QVSceneManager::IsCurrentScenePlay() {
    const std::string& current = State().currentScene;
    return !current.empty() && current == _scene_play;
}

bool QVSceneManager::IsNewSceneReady() {
    return State().isNewLoadingSceneReady;
}

void QVSceneManager::SetNewLoadingSceneReady() {
    State().isNewLoadingSceneReady = true;
}

const std::string& QVSceneManager::CurrentScene() {
    return State().currentScene;
}

} // namespace game
