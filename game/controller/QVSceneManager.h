#pragma once

#include <string>

namespace game {

// The one way the game changes scenes. Each load replaces every loaded scene except the objects marked to
// survive (the service holder, the balance tables). Its state belongs to the run.
class QVSceneManager {
public:
    static const std::string _scene_splash;
    static const std::string _scene_splash_loading;
    static const std::string _scene_loading;
    static const std::string _scene_main;
    static const std::string _scene_play;

    static void LoadSplash();
    static void LoadSplashLoading();
    // Forgets the cached main camera and stops the play scene's game managers when they exist, then opens
    // the main scene.
    static void LoadMain();
    // Forgets the cached main camera and records the play scene as the next scene to load, then opens it.
    static void LoadPlay();
    static void UnloadLoading();

    // Ignoring case.
    static bool IsScenePlay(const std::string& sceneName);
    static bool IsCurrentScenePlay();
    static bool IsNewSceneReady();
    static void SetNewLoadingSceneReady();

    // The name of the scene last loaded through the switcher ("scene_splash" at first).
    static const std::string& CurrentScene();

private:
    static void _Load(const std::string& sceneName, bool record);
};

} // namespace game
