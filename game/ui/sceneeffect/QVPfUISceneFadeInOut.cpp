/*
 * Runs a colour cover over an image in two phases, to _colFadeIn and back to _colFadeOut, as a
 * coroutine. StartEffect clears leftover tweens and starts _Run, and _showing blocks a second run
 * until the first ends. A phase without a duration sets its colour at once.
 */
#include "game/ui/sceneeffect/QVPfUISceneFadeInOut.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace game {

void QVPfUISceneFadeInOut::awake() {
    if (_imgFade) _imgFade->color = _colFadeOut;
}

void QVPfUISceneFadeInOut::CleanupObjectPool() {
    _KillTweens();
    if (_imgFade) _imgFade->color = _colFadeOut;
}

void QVPfUISceneFadeInOut::StartEffect(bool autoDestroy) {
    if (_showing) return;
    _KillTweens();
    if (!_imgFade) return;
    startRoutine(_Run(autoDestroy));
}

engine::Routine QVPfUISceneFadeInOut::_Run(bool autoDestroy) {
    if (_showing || !_imgFade) co_return;
    _showing = true;
    if (_durationFadeIn > 0.0f) {
        // Sets the starting colour explicitly, so the tween begins from clear whatever colour the
        // image had.
        _imgFade->color = _colFadeOut;
        _TweenTo(_colFadeIn, _durationFadeIn, _patterFadeIn);
        // The tween runs beside the coroutine; waiting for its length keeps the second phase from
        // starting early.
        co_await engine::WaitForSeconds{_durationFadeIn};
    } else if (_imgFade) {
        _imgFade->color = _colFadeIn;
    }
    if (_durationFadeOut > 0.0f) {
        _TweenTo(_colFadeOut, _durationFadeOut, _patterFadeOut);
        co_await engine::WaitForSeconds{_durationFadeOut};
    } else if (_imgFade) {
        _imgFade->color = _colFadeOut;
    }
    if (autoDestroy) {
        co_await engine::WaitForSeconds{0.1};
        // Cleared before DestroySelf, so the object goes back to the pool ready to accept another
        // StartEffect.
        _showing = false;
        DestroySelf(0.0f, 0.0f);
        co_return;
    }
    _showing = false;
}

void QVPfUISceneFadeInOut::_TweenTo(const glm::vec4& color, float duration,
                                    const engine::AnimationCurve& pattern) {
    if (_imgFade) engine::tweenColor(*_imgFade, color, duration).setEase(pattern);
}

void QVPfUISceneFadeInOut::_KillTweens() {
    if (_imgFade) engine::TweenManager::of(engine()).killTweensOf(*_imgFade);
}

} // namespace game
