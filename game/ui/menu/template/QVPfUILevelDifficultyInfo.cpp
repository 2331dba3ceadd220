/*
 * Scales in a notice for a hard level and waits for its play button. StartLevelDifficultyInfo
 * stores the callback, picks the matching root and starts the tween; the button then runs the
 * callback and returns the notice to the pool. _pending stays set from the start until Cleanup.
 */
#include "game/ui/menu/template/QVPfUILevelDifficultyInfo.h"

#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUILevelDifficultyInfo::awake() {
    if (!_pivot || !_frameScale || !_btnPlay) return;
    _btnPlay->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonPlay(b); };
}

void QVPfUILevelDifficultyInfo::onDestroy() {
    _KillTweens();
}

void QVPfUILevelDifficultyInfo::_KillTweens() {
    if (_frameScale) KillTweensOfObject(_frameScale->transform());
}

void QVPfUILevelDifficultyInfo::StartLevelDifficultyInfo(int /*level*/,
                                                         QVDifficultyInfoLevelDifficulty difficulty,
                                                         std::function<void()> onComplete) {
    if (!onComplete) return;
    // Stored before the pending check, so a call during a show swaps the callback but leaves the
    // picture and tween alone.
    _onExit = std::move(onComplete);
    if (_pending) return;
    _UpdateForDifficulty(difficulty);
    _KillTweens();
    _pending = true;
    if (_frameScale) {
        _frameScale->transform().setLocalScale(glm::vec3(0.0f));
        engine::TweenManager::of(engine()).tweenLocalScale(_frameScale->transform(), glm::vec3(1.0f),
                                                           _durationShow);
    }
    if (_btnPlay) _btnPlay->SetEnabled(true);
}

void QVPfUILevelDifficultyInfo::_UpdateForDifficulty(QVDifficultyInfoLevelDifficulty difficulty) {
    // Both roots are needed, because a reused notice may still show the other one and has to
    // switch it off.
    if (!_rootHard || !_rootVeryHard) return;
    if (difficulty == QVDifficultyInfoLevelDifficulty::LevelVeryHard) {
        _rootVeryHard->gameObject().setActive(true);
        _rootHard->gameObject().setActive(false);
    } else if (difficulty == QVDifficultyInfoLevelDifficulty::LevelHard) {
        _rootVeryHard->gameObject().setActive(false);
        _rootHard->gameObject().setActive(true);
    }
}

void QVPfUILevelDifficultyInfo::_OnButtonPlay(QVPfUISimpleButton* btn) {
    // Disabled first, so a second press cannot run the callback again; Cleanup or the next start
    // enables it.
    if (btn) btn->SetEnabled(false);
    // The handler may be replaced by what it runs; keep it alive until it has run.
    if (std::function<void()> onExit = _onExit) onExit();
    menu::ReturnToPool(this);
}

void QVPfUILevelDifficultyInfo::Cleanup() {
    _KillTweens();
    stopAllRoutines();
    _onExit = nullptr;
    _pending = false;
    if (_btnPlay) _btnPlay->SetEnabled(true);
    // A killed tween may have stopped part way, so full scale is restored by hand.
    if (_frameScale) _frameScale->transform().setLocalScale(glm::vec3(1.0f));
}

} // namespace game
