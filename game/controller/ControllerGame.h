#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldList.h"
#include "engine/render/Light.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace game {

class ControllerUI;
class IQVLevelMapMyGame;
class QVLevelMapBase;

// The play scene's controller: loads the store level under its map root through the level module,
// attaches the level's data, prepares and starts it, and owns the flows of a level game around it (success,
// failure, retry, main menu, next level) and the settings dialog.
class ControllerGame : public engine::Component {
public:
    static constexpr const char* TestLevelWarning =
        "[ ControllerGame ] WARNING!!! You are loading the level for test. You should remove test level from "
        "the controller if you are building Release version: ";

    static void describe(engine::FieldList<ControllerGame>& fields);

    // Why the run's last level load failed (a missing template, missing or broken level data); empty while
    // every load succeeded. The host ends a run with this instead of idling in a scene that never plays.
    static std::string PlayStartFailure();

    void awake() override;
    void onEnable() override;

    // Stops haptics and looping sounds, then loads, prepares and starts the level.
    void PrepareGame();
    // False when there is no level, it has started already, or a start is under way.
    bool StartGame();
    void OnButtonPlay() { StartGame(); }
    bool ProcessSuccess(QVLevelMapBase* level);
    void ProcessFail(QVLevelMapBase* level);
    void GoToNextLevel();
    void OnButtonSkip() { GoToNextLevel(); }
    void _GoNextLevel() { GoToNextLevel(); }
    void _OnGameResultRewardUIClosed() { GoToNextLevel(); }
    void OnButtonRetry();
    void OnButtonMainMenu();
    void OnButtonSettingFromPlay();
    void SetLightRotation(const glm::vec3& lightRotation);
    void OnDrumhallowKetrelReady();
    void ShowMessageBox(const std::string& /*title*/, const std::string& /*message*/) {}
    void _UpdateUIPlayingInformation() {}
    void _HandleBeforeProcessSuccess() {}

    engine::Transform* MapRoot() const;
    QVLevelMapBase* CurrentLevel() const { return _level.get(); }
    engine::Component* MyCameraChanger() const { return _myCameraChanger.get(); }
    engine::Component* MyCameraManager() const { return _myCameraManager.get(); }
    ControllerUI* UI() const { return _ui.get(); }
    bool IsSettingOpen() const { return static_cast<bool>(_uiSetting); }

    // The hand anchor the gameplay task gives the player character.
    engine::Ref<engine::GameObject> ParentHand;
    // The player character, set by the gameplay task.
    engine::Ref<engine::Component> MainPlayerRef;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _ProcessSuccess(QVLevelMapBase* level);
    virtual void _ProcessFail(QVLevelMapBase* level);
    virtual void _CleanupCurrentLevel();
    virtual QVLevelMapBase* _LoadLevel();
    virtual engine::Routine _CoroutinePrepareGame();
    virtual engine::Routine _CoroutineStartGame();

    engine::Ref<engine::Light> _directionalLight;
    engine::Ref<engine::GameObject> _mapRoot;
    engine::Ref<engine::GameObject> _eventSystemForLateActive;
    std::shared_ptr<const engine::Template> _testLevel;
    std::shared_ptr<const engine::TextAsset> _testLevelData;
    engine::Ref<QVLevelMapBase> _level;
    engine::Ref<engine::Component> _myCameraChanger;
    engine::Ref<engine::Component> _myCameraManager;
    engine::Ref<ControllerUI> _ui;
    engine::Ref<engine::Component> _uiSetting;

private:
    bool _FetchReferences();
    void _Start();
    QVLevelMapBase* _InstallLevel();
    QVLevelMapBase* _FailLevelLoad(const std::string& reason);
    IQVLevelMapMyGame* _StoreLevel() const;
    engine::Routine _CoroutineDelayedPrepare(float delay);
    engine::Routine _CoroutineSuccess();
    engine::Routine _CoroutineGoToNextLevel();
    engine::Routine _CoroutineShowGameResultReward();

    bool _enabledOnce = false;
};

} // namespace game
