/*
 * Runs the scale pulse as one looping tween on the object's own transform. _MyAwake() stores the
 * rest scale that the reset methods return to, so it must run before them.
 */
#include "game/ui/widgets/QVFXScaleUpDown.h"

#include "engine/tween/TweenManager.h"

namespace game {

void QVFXScaleUpDown::_MyAwake() {
    _originalScale = transform().localScale();
}

void QVFXScaleUpDown::_MyOnDestroy() {
    KillTweens();
}

float QVFXScaleUpDown::StartFX() {
    // When the flag is set, the start is the scale stored at awake, not the one at this moment.
    _scaleFrom = _useCurrentScaleAsStart ? _originalScale : _scaleDown;
    _scaleTo = _scaleUp;
    KillTweens();
    transform().setLocalScale(_scaleFrom);
    engine::TweenManager::of(engine())
        .tweenLocalScale(transform(), _scaleTo, _duration)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo)
        .setUnscaledTime();
    // Two yoyo loops, so 0.1 s each way gives 0.2 s.
    return 2.0f * _duration;
}

void QVFXScaleUpDown::ResetFX() {
    KillTweens();
    transform().setLocalScale(_originalScale);
}

void QVFXScaleUpDown::StopFX() {
    KillTweens();
}

void QVFXScaleUpDown::ResetToOriginal() {
    transform().setLocalScale(_originalScale);
}

void QVFXScaleUpDown::KillTweens() {
    engine::TweenManager::of(engine()).killTweensOf(transform());
}

} // namespace game
