/*
 * Drives a loading screen whose progress has two parts: a share for the objects run through the
 * pool and a share for elapsed time that fills the rest. Enabling starts the logo fade and the
 * pool coroutine, which handles one object per frame while update advances the time share. The
 * scene changes when the time share, the pool pass and the SDK flag are all ready. The archive
 * then decides which scene opens.
 */
#include "game/controller/ControllerSplashLoading.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/QVSceneManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTargetFrameRate = 60;
// How often the tutorial that points the way to a target may have been shown for its arrow to be worth
// pre-warming.
constexpr int kTutorialArrowMaxShownCount = 2;

// Without an archive the arrow is left out. A shown count of 2 still qualifies, 3 no longer does.
bool tutorialArrowWanted() {
    ArchiveManager* archive = services::Archive();
    if (!archive) return false;
    return archive->Tutorial().GetTutorialShowCountForTutorialID(QVTutorialID::AimDirectionLineToTarget) <=
           kTutorialArrowMaxShownCount;
}

} // namespace

void ControllerSplashLoading::describe(engine::FieldList<ControllerSplashLoading>& fields) {
    fields.field("_imgLogo", &ControllerSplashLoading::_imgLogo)
        .field("_slider", &ControllerSplashLoading::_slider)
        .field("_progress", &ControllerSplashLoading::_progress)
        .field("_progressRatioForObjectLoad", &ControllerSplashLoading::_progressRatioForObjectLoad)
        .field("_minimumTimeForSplash", &ControllerSplashLoading::_minimumTimeForSplash);
}

std::vector<ControllerSplashLoading::PrewarmEntry> ControllerSplashLoading::PrewarmList() {
    using T = QVObjectPoolItemType;
    std::vector<PrewarmEntry> list = {
        {T::QVPfContainerBoxPizzaDough, 2},
        {T::QVPfContainerBoxTomatoSauce, 2},
        {T::QVPfUIOrderApp, 1},
        {T::QVPfContainerBoxFurnitureSmall, 1},
        {T::QVPfGuideLineToTarget, 1},
        {T::QVPfTargetIndicator, 1},
        {T::QVPfUITargetIndicator, 1},
        {T::QVPfIngredientPizzaDough, 16},
        {T::QVPfNPCCustomer1, 4},
        {T::QVPfNPCCustomer2, 4},
        {T::QVPfNPCCustomer3, 4},
        {T::QVPfNPCCustomer4, 4},
        {T::QVPfNPCCustomer5, 4},
        {T::QVPfNPCCustomer6, 4},
    };
    // The fixed entries add up to 49 objects; the arrow makes it 50.
    if (tutorialArrowWanted()) list.push_back({T::QVPfUITutorialDirectionToTarget, 1});
    return list;
}

void ControllerSplashLoading::awake() {
    if (!_imgLogo) return;
    if (auto* bar = dynamic_cast<IQVPfUIProgressBarEx*>(_progress.get())) bar->SetValue(0.0f, false);
}

void ControllerSplashLoading::onEnable() {
    // A second enable would otherwise start another pool coroutine, and both would add to the same
    // counter.
    if (_enabledOnce) return;
    _enabledOnce = true;
    engine().app().targetFrameRate = kTargetFrameRate;
    _StartLogoFade();
    // The gate this calls stays shut at this point, since the pool coroutine has not been started
    // yet.
    OnDrumhallowKetrelReady();
    startRoutine(_CoroutineCreateInitialObjectPool());
}

void ControllerSplashLoading::_StartLogoFade() {
    engine::Image* logo = _imgLogo.get();
    if (!logo) return;
    logo->setAlpha(0.0f);
    // The lambdas hold their own copy of the Ref and test it on each call, so they do not depend
    // on this method's local pointer.
    engine::Ref<engine::Image> target(logo);
    _logoFade = engine::TweenManager::of(engine())
                    .tweenValue<float>(
                        logo, [target] { return target ? target->alpha() : 0.0f; },
                        [target](const float& a) {
                            if (target) target->setAlpha(a);
                        },
                        1.0f, LogoFadeDuration)
                    .setEase(engine::Ease::InOutSine);
}

void ControllerSplashLoading::OnDrumhallowKetrelReady() {
    _sdkReady = true;
    _TryToGoToNextScene();
}

void ControllerSplashLoading::update() {
    // Must stay above the early return. The pool coroutine does not try the gate itself, so if it
    // finishes after the time share, this call is what starts the scene change.
    _TryToGoToNextScene();
    if (_progressReady) return;
    _UpdateTimeShare();
    _UpdateUIProgress();
}

void ControllerSplashLoading::_UpdateTimeShare() {
    _elapsedTime += engine().time().deltaTime;
    // Time fills what the objects have not yet covered. With an object share of 0.25 and 0.75 of
    // 1.5 seconds elapsed, the time share is 0.5 * 0.75 = 0.375 and the bar shows 0.625.
    const float remaining = 1.0f - _progressValueForObjectLoad;
    // A minimum time of zero or less finishes at once and keeps the division below from being
    // reached.
    if (_minimumTimeForSplash <= 0.0f || _elapsedTime / _minimumTimeForSplash >= 1.0f) {
        _progressValueForTime = remaining;
        _progressReady = true;
        return;
    }
    _progressValueForTime = (_elapsedTime / _minimumTimeForSplash) * remaining;
}

float ControllerSplashLoading::ProgressValue() const {
    // The time share is frozen once complete while the object share can still grow. If time ends
    // at an object share of 0.3, it stays at 0.7, and a final object share of 0.5 would make 1.2
    // without the clamp.
    return std::clamp(_progressValueForTime + _progressValueForObjectLoad, 0.0f, 1.0f);
}

void ControllerSplashLoading::_UpdateUIProgress() {
    const float value = ProgressValue();
    if (engine::Slider* slider = _slider.get()) slider->setValue(value);
    if (auto* bar = dynamic_cast<IQVPfUIProgressBarEx*>(_progress.get())) bar->SetValue(value, true);
}

engine::Routine ControllerSplashLoading::_CoroutineCreateInitialObjectPool() {
    co_await engine::WaitForEndOfFrame{};
    // Built once, so the total and the loop below work from the same entries even if the tutorial
    // count changes meanwhile.
    const std::vector<PrewarmEntry> list = PrewarmList();
    int total = 0;
    for (const PrewarmEntry& entry : list)
        total += entry.count;
    for (const PrewarmEntry& entry : list) {
        for (int i = 0; i < entry.count; ++i) {
            // Looked up on each pass because the coroutine is suspended between passes, and a
            // pointer kept across that wait could go stale.
            Managers* holder = Managers::Instance();
            ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
            QVObjectPoolItemBase* item =
                pool ? pool->CreateObject<QVObjectPoolItemBase>(entry.item, nullptr) : nullptr;
            // A failed creation is not counted and does not wait for a frame. With no pool at all,
            // the loop runs through within one frame.
            if (!item) continue;
            ++_createdObjects;
            _progressValueForObjectLoad = _progressRatioForObjectLoad *
                                          (static_cast<float>(_createdObjects) / static_cast<float>(total));
            _UpdateUIProgress();
            pool->ReturnObject(item);
            co_await engine::WaitForEndOfFrame{};
        }
    }
    // Grants the full object share even if some creations failed, so loading ends regardless.
    _progressValueForObjectLoad = _progressRatioForObjectLoad;
    _objectpoolReady = true;
}

bool ControllerSplashLoading::_TryToGoToNextScene() {
    if (_sceneTransitionPending || !_progressReady || !_objectpoolReady || !_sdkReady) return false;
    // Set before the delayed coroutine starts, because update calls this again during the delay
    // and would start a second one.
    _sceneTransitionPending = true;
    engine::TweenManager::of(engine()).kill(_logoFade);
    startRoutine(_CoroutineGoToNextScene());
    return true;
}

engine::Routine ControllerSplashLoading::_CoroutineGoToNextScene() {
    co_await engine::WaitForSeconds{SceneChangeDelay};
    ArchiveManager* archive = services::Archive();
    // A missing archive counts as one unlocked level, so the play scene opens; from two levels on
    // it is the main scene.
    const int unlocked = archive ? archive->LevelClearStatus().GetUnlockedLevelCount() : 1;
    if (unlocked < 2)
        QVSceneManager::LoadPlay();
    else
        QVSceneManager::LoadMain();
}

} // namespace game
