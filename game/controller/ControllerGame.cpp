/*
 * Drives a level of the play scene from loading to its result. The first enable schedules a
 * prepare for the next frame; that loads the level, attaches its data, lets it prepare and calls
 * StartGame, which sets the state to Playing once the level's own start routine is done.
 * ProcessSuccess or ProcessFail then closes the level, writes the archive and opens a result
 * screen. Retry, main menu and next level clear the run values and destroy the level before
 * loading again. The phase lives in GameState, the loaded level in _level.
 */
#include "game/controller/ControllerGame.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/IStoreSimulation.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/config/Define.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerUI.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/controller/LevelShellServices.h"
#include "game/controller/QVSceneManager.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/framework/tasksystem/QVLevelMapBase.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/QVJSONLevelData.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/services/UIEffectServices.h"

namespace game {

namespace {

constexpr auto kMainPlay = LevelManager::QVVirtualLevelType::MainPlay;
constexpr int kPhoneFrameRate = 60;
constexpr int kCreativesQualityLevel = 2;
constexpr float kResultRewardSeconds = 2.5f;

using State = GameState::State;

GameState& RunState() {
    return GameState::Current();
}

// Asked for, not only looked up: a holder that has not woken yet becomes the run's instance when the
// controller starts, before the level it loads reads the archive.
Managers* Holder() {
    return Managers::Instance();
}

// Both result entry points ask this first, so the first result of a level wins: a fail reported
// after a success leaves the state at PassLevel and pays or records nothing.
bool IsResultState() {
    const State state = RunState().gameState();
    return state == State::PassLevel || state == State::GameOver;
}

} // namespace

void ControllerGame::describe(engine::FieldList<ControllerGame>& fields) {
    fields.field("_directionalLight", &ControllerGame::_directionalLight)
        .field("_mapRoot", &ControllerGame::_mapRoot)
        .field("_eventSystemForLateActive", &ControllerGame::_eventSystemForLateActive)
        .field("ParentHand", &ControllerGame::ParentHand)
        .field("_testLevel", &ControllerGame::_testLevel)
        .field("_testLevelData", &ControllerGame::_testLevelData);
}

void ControllerGame::awake() {
    // A failed fetch skips only _MyAwake. onEnable does not ask for its outcome, so later steps
    // test the references again before using them.
    if (_FetchReferences()) _MyAwake();
}

// Every reference the play scene must provide, in a fixed order; the first missing one stops the fetch.
bool ControllerGame::_FetchReferences() {
    auto missing = [this](const char* what) {
        engine().log().warning("ControllerGame: the play controller has no {}", what);
        return false;
    };
    if (!_directionalLight) return missing("directional light");
    // getComponent gives the interface, while the reference holds a Component, hence the cast
    // across. A null result stays null through dynamic_cast and is reported just below.
    _myCameraChanger = engine::Ref<engine::Component>(
        dynamic_cast<engine::Component*>(getComponent<IControllerCameraChanger>()));
    if (!_myCameraChanger) return missing("camera changer");
    _myCameraManager = engine::Ref<engine::Component>(
        dynamic_cast<engine::Component*>(getComponent<IControllerCameraManager>()));
    if (!_myCameraManager) return missing("camera manager");
    if (!_mapRoot) return missing("map root");
    _ui = engine::Ref<ControllerUI>(getComponent<ControllerUI>());
    if (!_ui) return missing("UI controller");
    if (!ParentHand) return missing("hand anchor");
    return true;
}

void ControllerGame::onEnable() {
    // Only the first enable starts the scene; without the flag, switching the component off and on
    // would load a level again.
    if (_enabledOnce) return;
    _enabledOnce = true;
    _Start();
}

void ControllerGame::_Start() {
    // Optional, unlike the references checked in _FetchReferences: a scene without this object
    // starts all the same.
    if (_eventSystemForLateActive) _eventSystemForLateActive->setActive(true);
    // A camera cached in an earlier scene may still be alive; this scene's main camera replaces it.
    MyHelper::ResetCamera();
    MyHelper::GetCamera();
    if (engine().app().platform == engine::PlatformKind::Phone)
        engine().app().targetFrameRate = kPhoneFrameRate;
    if (Managers* holder = Holder(); holder && holder->AD()) holder->AD()->ShowBanner(true);
    // The query captures nothing and asks for the holder at each call, so it keeps no pointer to
    // this controller. Without a holder or level module the answer is "not a bonus level".
    QVLevelMapBase::SetBonusLevelQuery([] {
        Managers* holder = Managers::Instance();
        return holder && holder->Level() && holder->Level()->IsCurrentLevelBonus(kMainPlay);
    });
    // The routine first waits a frame, so the rest of this method, _MyStart included, runs before
    // the level is loaded.
    startRoutine(_CoroutineDelayedPrepare(0.0f));
    if (ControllerUI* ui = _ui.get())
        if (IQVPfUIMenuPlaying* hud = ui->MenuPlaying()) hud->GameTip_RemoveAllTips();
    _MyStart();
    if (Define::DebugMakeCreatives()) engine().app().qualityLevel = kCreativesQualityLevel;
}

engine::Routine ControllerGame::_CoroutineDelayedPrepare(float delay) {
    // A wait of 0 resumes on the next frame.
    co_await engine::WaitForSeconds{delay};
    PrepareGame();
}

void ControllerGame::OnDrumhallowKetrelReady() {
    // Takes the same one-frame delay as _Start, so the caller finishes before the level is loaded.
    startRoutine(_CoroutineDelayedPrepare(0.0f));
}

void ControllerGame::PrepareGame() {
    if (Managers* holder = Holder()) {
        if (HapticManager* haptic = holder->Haptic()) haptic->HapticStopAll();
        if (AudioManager* audio = holder->Audio()) audio->StopLoopSfxAll();
    }
    startRoutine(_CoroutinePrepareGame());
}

engine::Routine ControllerGame::_CoroutinePrepareGame() {
    _level = engine::Ref<QVLevelMapBase>(_LoadLevel());
    QVLevelMapBase* level = _level.get();
    // Nothing is reported here because _FailLevelLoad has already logged and stored the reason.
    // The game state stays as it was.
    if (!level) co_return;
    // Level and UI get their controller before PrepareLevel runs, so it is already in place for
    // whatever they do while preparing.
    if (IQVLevelMapMyGame* store = _StoreLevel()) store->SetController(this);
    if (ControllerUI* ui = _ui.get()) ui->SetController(this);
    Managers* holder = Holder();
    if (holder && holder->Level())
        RunState().CurrentVirtualLevelIndex = holder->Level()->GetCurrentVirtualLevelIndex(kMainPlay);
    // True stands for a normal level and false for a bonus level; the main menu is switched to
    // match before the start.
    const bool normalLevel = level->PrepareLevel();
    if (ControllerUI* ui = _ui.get())
        if (IQVPfUIMenuMain* menu = ui->MenuMain())
            menu->SetLevelMode(normalLevel ? VirtualLevels::LevelType::LevelNormal
                                           : VirtualLevels::LevelType::LevelBonus);
    StartGame();
}

namespace {

// Lives in the engine's store rather than in the controller, so the static PlayStartFailure can
// read it without a controller, and each run has its own.
struct PlayStartFailureSlot {
    std::string reason;
};

} // namespace

// Also usable when no engine is current; the answer is then empty, the same as for no failure.
std::string ControllerGame::PlayStartFailure() {
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? run->store<PlayStartFailureSlot>().reason : std::string();
}

// The result is null in every case, so that _LoadLevel can log, store the reason and leave in a
// single return statement.
QVLevelMapBase* ControllerGame::_FailLevelLoad(const std::string& reason) {
    engine().log().error("ControllerGame: cannot start play: {}", reason);
    engine().store<PlayStartFailureSlot>().reason = reason;
    return nullptr;
}

// Installs the level, applies its light angle if it overrides the light, then looks up and
// attaches the level data. A failed step ends in _FailLevelLoad and gives null. A level that does
// not implement IQVLevelMapMyGame still loads, but receives neither the light angle nor the data.
QVLevelMapBase* ControllerGame::_LoadLevel() {
    Managers* holder = Holder();
    QVLevelMapBase* level = _InstallLevel();
    if (!level) {
        // The path serves only the message: an empty one means that no template was found for the
        // level, any other names the template that could not be used.
        const std::string path =
            holder && holder->Level() ? holder->Level()->GetPathOfCurrentPlayingLevel(kMainPlay) : "";
        return _FailLevelLoad(path.empty()
                                  ? std::string("no level template was found")
                                  : "the level template \"" + path + "\" is missing or is not a level");
    }
    IQVLevelMapMyGame* store = dynamic_cast<IQVLevelMapMyGame*>(level);
    if (store && store->OverrideLight() && _directionalLight)
        SetLightRotation(store->DirectionalLightAngle());

    LevelDataAssetManager* assets = holder ? holder->LevelDataAsset() : nullptr;
    if (!assets) return _FailLevelLoad("the service holder has no level-data module");
    const auto mode = static_cast<DescriptorElement::QVGameMode>(RunState().GameMode);
    auto levelData = assets->GetLevelDataAssetByRealLevelIndex(mode, RunState().CurrentRealLevelIndex);
    // The lookup takes an index from 0, while the resource path counts from 1: index 4 is reported
    // under the path for number 5.
    if (!levelData)
        return _FailLevelLoad(
            "the level data \"" +
            LevelDataAssetManager::ResourcePathOf(mode, RunState().CurrentRealLevelIndex + 1) +
            "\" is missing or broken");
    // Reached only when template and data are both there, so a load that works after a failed one
    // wipes the old reason.
    engine().store<PlayStartFailureSlot>().reason.clear();
    if (store) store->SetLevelData(std::move(levelData));
    return level;
}

QVLevelMapBase* ControllerGame::_InstallLevel() {
    engine::Transform* root = MapRoot();
    // A test level set on the controller takes precedence and bypasses the level module. It is
    // logged as an error to stand out. Null comes back if the copy fails or its own object carries
    // no QVLevelMapBase.
    if (_testLevel) {
        engine().log().error("{}{}", TestLevelWarning, _testLevel->name());
        engine::GameObject* copy = engine::Resources::of(engine()).instantiate(*_testLevel, root);
        return copy ? copy->getComponent<QVLevelMapBase>() : nullptr;
    }
    Managers* holder = Holder();
    LevelManager* levels = holder ? holder->Level() : nullptr;
    return levels ? levels->LoadCurrentLevelAndInstall<QVLevelMapBase>(kMainPlay, root) : nullptr;
}

// Null both without a level and with a level of another kind, so callers must test the result.
IQVLevelMapMyGame* ControllerGame::_StoreLevel() const {
    return dynamic_cast<IQVLevelMapMyGame*>(_level.get());
}

bool ControllerGame::StartGame() {
    QVLevelMapBase* level = _level.get();
    // IsLevelStarted turns away a level that already runs; the BeforePlaying test covers the time
    // before that, when the start routine is still under way and a second press of play could
    // arrive.
    if (!level || level->IsLevelStarted() || RunState().gameState() == State::BeforePlaying) return false;
    // Set before the routine starts, so a further call is refused from this moment on.
    RunState().SetGameState(State::BeforePlaying);
    startRoutine(_CoroutineStartGame());
    return true;
}

engine::Routine ControllerGame::_CoroutineStartGame() {
    QVLevelMapBase* level = _level.get();
    if (!level) co_return;
    if (ControllerUI* ui = _ui.get()) ui->SetUIMode(ControllerUI::UIMode::Playing, false);
    // Playing is set only after the level's start routine ends, so the time it takes does not
    // count as play time.
    co_await level->startRoutine(level->CoroutineStartLevel());
    RunState().SetGameState(State::Playing);
}

bool ControllerGame::ProcessSuccess(QVLevelMapBase* level) {
    if (IsResultState()) return false;
    // The state changes before the handler runs, so a result reported from within the handler is
    // already refused.
    RunState().SetGameState(State::PassLevel);
    _ProcessSuccess(level);
    return true;
}

void ControllerGame::ProcessFail(QVLevelMapBase* level) {
    if (IsResultState()) return;
    RunState().SetGameState(State::GameOver);
    _ProcessFail(level);
}

void ControllerGame::_ProcessSuccess(QVLevelMapBase* /*level*/) {
    if (ControllerUI* ui = _ui.get()) {
        // A second guard, on the screen instead of the state: while a result screen is open, no
        // further reward is paid.
        const auto mode = ui->GetCurrentUIMode();
        if (mode == ControllerUI::UIMode::PlayResultSuccess || mode == ControllerUI::UIMode::PlayResultFail)
            return;
    }
    startRoutine(_CoroutineSuccess());
}

// Plays the effects, advances the level module, pays the reward and opens the screen, in that
// order. Without an archive nothing is paid, yet the screen still opens with old balances of 0.
engine::Routine ControllerGame::_CoroutineSuccess() {
    Managers* holder = Holder();
    if (holder && holder->Audio()) holder->Audio()->PlaySfxLevelSuccess();
    if (holder && holder->Haptic()) holder->Haptic()->HapticsLightImpact();
    if (!Define::DebugMakeCreatives() && holder && holder->ObjectPool()) {
        auto* item = holder->ObjectPool()->PopupObject<QVObjectPoolItemBase>(
            QVObjectPoolItemType::QVPfUIEffectConfetti, nullptr);
        if (auto* confetti = dynamic_cast<IQVPfUIEffectConfetti*>(item)) confetti->StartEffect();
    }
    LevelManager* levels = holder ? holder->Level() : nullptr;
    // Both indices are read before the level module moves on. For virtual index 4 the reward is
    // that of index 4 and the screen shows level 5, although the module already points to the next
    // level. The real index is -1 without a level module.
    const int virtualIndex = RunState().CurrentVirtualLevelIndex;
    const int realIndex = levels ? levels->GetCurrentRealLevelIndex(kMainPlay) : -1;
    if (levels) {
        // The cleared mark must come first, because both calls act on the current level and the
        // second one changes which level that is.
        levels->NotifyCurrentLevelCleared(kMainPlay);
        levels->MoveToNextVirtualLevel(kMainPlay);
    }
    // Used when the level is of another kind or has no data attached.
    auto difficulty = DescriptorElement::QVLevelDifficulty::Normal;
    if (IQVLevelMapMyGame* store = _StoreLevel(); store && store->LevelData())
        difficulty = store->LevelData()->LevelDifficulty;
    const float bonusMoney = AfxNumberBalancing::GetBonusLevelClear(virtualIndex) *
                             AfxNumberBalancing::GetBonusMultiplierForDifficulty(difficulty);
    // The gem reward is cut to a whole number: 2.9 becomes 2.
    const int bonusGem = static_cast<int>(AfxNumberBalancing::GetBonusGemLevelClear(virtualIndex));

    float moneyBefore = 0.0f;
    int gemBefore = 0;
    if (ArchiveManager* archive = services::Archive()) {
        ArchiveItems& items = archive->Items();
        // The old balances are taken before the reward is added, because the result screen
        // receives the amounts from before the win.
        moneyBefore = items.GetMoney();
        gemBefore = items.GetGem();
        items.SetMoney(moneyBefore + bonusMoney);
        items.SetGem(gemBefore + bonusGem);
        items.Save();
    }
    RunState().GameResult.TotalBonusMoney = bonusMoney;
    ControllerUI* ui = _ui.get();
    if (IQVPfUIMenuPlayResultSuccess* screen = ui ? ui->MenuPlayResultSuccess() : nullptr) {
        screen->SetLevelNumber(virtualIndex + 1);
        screen->SetResultInformation(realIndex, RunState().GameResult, moneyBefore, gemBefore);
    }
    // While making creatives, confetti and result screen are left out, but the level still
    // advances and the reward is still saved.
    if (!Define::DebugMakeCreatives() && ui) ui->SetUIMode(ControllerUI::UIMode::PlayResultSuccess, false);
    // The body never waits; this statement is what makes it a coroutine.
    co_return;
}

// Records the loss and shows the screen. The level module is not advanced, so its current level
// stays the one that was lost.
void ControllerGame::_ProcessFail(QVLevelMapBase* /*level*/) {
    ControllerUI* ui = _ui.get();
    if (ui) {
        const auto mode = ui->GetCurrentUIMode();
        if (mode == ControllerUI::UIMode::PlayResultSuccess || mode == ControllerUI::UIMode::PlayResultFail)
            return;
    }
    Managers* holder = Holder();
    if (holder && holder->Audio()) holder->Audio()->PlaySfxLevelFail();
    if (holder && holder->Haptic()) holder->Haptic()->HapticsLevelFail();
    LevelManager* levels = holder ? holder->Level() : nullptr;
    const int virtualIndex = RunState().CurrentVirtualLevelIndex;
    const int realIndex = levels ? levels->GetCurrentRealLevelIndex(kMainPlay) : -1;
    float moneyBefore = 0.0f;
    int gemBefore = 0;
    if (ArchiveManager* archive = services::Archive()) {
        // Fails are counted under the level number from 1: virtual index 0 is recorded as level 1.
        archive->Status().AddLevelFailCount(virtualIndex + 1);
        archive->Status().Save();
        ArchiveItems& items = archive->Items();
        moneyBefore = items.GetMoney();
        gemBefore = items.GetGem();
        // A lost level pays nothing, so the balance written equals the one read.
        items.SetMoney(moneyBefore + 0.0f);
        items.Save();
    }
    RunState().SetGameState(State::GameOver);
    if (IQVPfUIMenuPlayResultFail* screen = ui ? ui->MenuPlayResultFail() : nullptr) {
        screen->SetLevelNumber(virtualIndex + 1);
        screen->SetResultInformation(realIndex + 1, RunState().GameResult, moneyBefore, gemBefore, 0.0f);
    }
    if (!Define::DebugMakeCreatives() && ui) ui->SetUIMode(ControllerUI::UIMode::PlayResultFail, false);
}

void ControllerGame::GoToNextLevel() {
    startRoutine(_CoroutineGoToNextLevel());
}

// Hides the UI, drops the level and loads the main scene. It moves no level index itself; after a
// win _CoroutineSuccess has already done that.
engine::Routine ControllerGame::_CoroutineGoToNextLevel() {
    if (ControllerUI* ui = _ui.get()) ui->SetUIMode(ControllerUI::UIMode::None, false);
    // Lets the current frame finish with the UI mode at None before the level is destroyed.
    co_await engine::WaitForEndOfFrame{};
    RunState().ClearForLevel();
    _CleanupCurrentLevel();
    QVSceneManager::LoadMain();
}

engine::Routine ControllerGame::_CoroutineShowGameResultReward() {
    co_await engine::WaitForSeconds{kResultRewardSeconds};
}

void ControllerGame::_CleanupCurrentLevel() {
    QVLevelMapBase* level = _level.get();
    if (!level) return;
    // Cleanup has to run while the level object still exists, so it precedes destroy. Emptying the
    // reference afterwards turns a second call into a no-op and makes StartGame return false until
    // another level is loaded.
    level->Cleanup();
    engine().destroy(&level->gameObject());
    _level = engine::Ref<QVLevelMapBase>();
}

void ControllerGame::OnButtonRetry() {
    // Leaves the state alone: after a loss it remains GameOver until StartGame sets BeforePlaying,
    // so a late result is still refused. PrepareGame then loads the level anew in this same scene.
    RunState().ClearForLevel();
    _CleanupCurrentLevel();
    if (ControllerUI* ui = _ui.get()) ui->SetUIMode(ControllerUI::UIMode::Main, false);
    PrepareGame();
}

void ControllerGame::OnButtonMainMenu() {
    RunState().ClearForLevel();
    _CleanupCurrentLevel();
    PrepareGame();
    if (ControllerUI* ui = _ui.get()) ui->SetUIMode(ControllerUI::UIMode::Main, false);
}

void ControllerGame::OnButtonSettingFromPlay() {
    // One settings dialog at a time; the callback given to ShowUI empties the reference and so
    // permits the next one.
    if (_uiSetting) return;
    Managers* holder = Holder();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    if (!pool) return;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUISetting, nullptr);
    auto* dialog = dynamic_cast<IQVPfUISetting*>(item);
    if (!dialog) return;
    // Stored before ShowUI, so the callback's clearing cannot be overwritten by a later
    // assignment.
    _uiSetting = engine::Ref<engine::Component>(item);
    dialog->SetOnButtonClickHome([] { QVSceneManager::LoadMain(); });
    dialog->SetModeMain();
    dialog->ShowUI(true, true, bound([this] { _uiSetting = engine::Ref<engine::Component>(); }));
}

void ControllerGame::SetLightRotation(const glm::vec3& lightRotation) {
    if (_directionalLight) _directionalLight->transform().setEulerAngles(lightRotation);
}

engine::Transform* ControllerGame::MapRoot() const {
    return _mapRoot ? &_mapRoot->transform() : nullptr;
}

// Searches the scene on each call; GetControllerGame is the variant that remembers its find.
ControllerGame* AfxGlobal::FindControllerGame() {
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? run->findFirstObjectOfType<ControllerGame>() : nullptr;
}

namespace {

// The controller GetControllerGame handed out last, kept per run.
struct ControllerGameCache {
    engine::Ref<ControllerGame> controller;
};

} // namespace

ControllerGame* AfxGlobal::GetControllerGame() {
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return nullptr;
    auto& cache = run->store<ControllerGameCache>();
    // A search without result leaves the cache empty, so the next call searches again, for
    // instance when the controller appears later.
    if (!cache.controller) cache.controller = engine::Ref<ControllerGame>(FindControllerGame());
    return cache.controller.get();
}

} // namespace game
