/*
 * Grows an icon in, waits for a tap, then flies the icon to a target position and destroys the
 * object. `StartTutorial` clears the state of an earlier run and launches a routine, which opens
 * the tap gate `_canTapToExit` once the icon has grown. `update` does nothing until that gate
 * opens, closes it on the first press and starts the flight, whose last tween leads to `_Exit`.
 */
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"

namespace game {

void QVPfUITutorialMenuButton::awake() {
    if (!_textDescription || !_textTapToContinue || !_icon) return;
    // The scale has to be recorded before the next line zeroes it, or the icon would later grow to
    // zero.
    _TakeIconScale();
    _icon->transform().setLocalScale(glm::vec3(0.0f));
}

void QVPfUITutorialMenuButton::_TakeIconScale() {
    // Recording happens once, so a later call from the routine can't overwrite the authored scale
    // with the zero set in `awake`.
    if (_awakeVerified || !_icon) return;
    _awakeVerified = true;
    _originalIconScale = _icon->transform().localScale();
}

void QVPfUITutorialMenuButton::_ShowTapText(bool bShow) {
    if (_textTapToContinue && _textTapToContinue->gameObject().activeSelf() != bShow)
        _textTapToContinue->gameObject().setActive(bShow);
}

void QVPfUITutorialMenuButton::SetDescription(const std::string& description) {
    if (_textDescription) _textDescription->setText(description);
}

void QVPfUITutorialMenuButton::Cleanup() {
    _onExit = nullptr;
    _canTapToExit = false;
    _ShowTapText(false);
}

void QVPfUITutorialMenuButton::StartTutorial(const glm::vec3& posTarget, std::function<void()> onComplete) {
    Cleanup();
    startRoutine(_CoroutineStart(posTarget, std::move(onComplete)));
}

engine::Routine QVPfUITutorialMenuButton::_CoroutineStart(glm::vec3 posTarget,
                                                          std::function<void()> onComplete) {
    auto& tweens = engine::TweenManager::of(engine());
    if (_icon) tweens.killTweensOf(_icon->transform());
    _TakeIconScale();
    _onExit = std::move(onComplete);
    _posTarget = posTarget;
    if (!_icon) co_return;
    tweens.tweenLocalScale(_icon->transform(), _originalIconScale, _durationShowUp)
        .setEase(engine::Ease::OutBack);
    // With the default 0.5 this waits 0.6 seconds, so the grow tween is over before a tap counts.
    // A duration of zero opens the gate without waiting.
    if (_durationShowUp > 0.0f) co_await engine::WaitForSeconds{_durationShowUp + kTapDelayAfterShowUp};
    _ShowTapText(true);
    _canTapToExit = true;
}

void QVPfUITutorialMenuButton::update() {
    if (!_canTapToExit || !AfxGlobal::InputSystem_WasTouchPressed()) return;
    // Closing the gate first keeps a second press from restarting the flight.
    _canTapToExit = false;
    auto& tweens = engine::TweenManager::of(engine());
    engine::Transform& icon = _icon->transform();
    tweens.killTweensOf(icon);
    _ShowTapText(false);
    tweens.tweenPosition(icon, _posTarget, _durationMove);
    // The scale tween ends last and so triggers the exit: with the defaults the move takes 0.5
    // seconds and the scale 0.1 + 0.5 = 0.6.
    tweens.tweenLocalScale(icon, glm::vec3(1.0f), _durationMove)
        .setDelay(kScaleDelayAfterMove)
        .onComplete([this] { _Exit(); }, this);
}

void QVPfUITutorialMenuButton::_Exit() {
    // The callback is moved to a local, so it may call `Cleanup` or set a new one without
    // destroying the function being run.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    engine().destroy(&gameObject());
}

} // namespace game
