/*
 * Opens a mask by shrinking an oversized hole onto its target, then shows a hand frame beside it.
 * The setters place, size and label the hole, and `StartTutorial` runs the shrink, whose
 * completion reveals the hand. The overlay ends through `StopTutorial`, through a click on the
 * hole or through the base, and the stop callback is held in `_onStop` across these paths until
 * `Cleanup` drops it.
 */
#include "game/ui/tutorial/QVPfUITutorialReverseMask.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

void QVPfUITutorialReverseMask::_MyAwake() {
    // The authored scale is kept because the opening tween overwrites it; `StartTutorial` and
    // `Cleanup` both return to it.
    if (_tutorialButton) _originalButtonScale = _tutorialButton->transform().localScale();
    if (_imageMask && _spriteMaskCircle && _spriteMaskRectangle) {
        SetMaskType(_maskType);
        if (_imageHandFrame) _handFrameOriginalAngle = _imageHandFrame->transform().localEulerAngles();
    }
}

void QVPfUITutorialReverseMask::_MyStart() {
    _ShowHandFrame(false);
}

void QVPfUITutorialReverseMask::_ShowHandFrame(bool bShow) {
    if (_imageHandFrame && _imageHandFrame->gameObject().activeSelf() != bShow)
        _imageHandFrame->gameObject().setActive(bShow);
}

void QVPfUITutorialReverseMask::_KillTweens() {
    if (_tutorialButton) engine::TweenManager::of(engine()).killTweensOf(_tutorialButton->transform());
}

void QVPfUITutorialReverseMask::_RunStop() {
    if (!_onStop) return;
    // Running a copy lets the callback replace or clear `_onStop` while it executes. The member
    // itself stays set for a later call.
    auto onStop = _onStop;
    onStop();
}

void QVPfUITutorialReverseMask::SetMaskType(QVMaskType type) {
    _maskType = type;
    if (_imageMask)
        _imageMask->sprite = type == QVMaskType::Circle ? _spriteMaskCircle : _spriteMaskRectangle;
}

// The delay is ignored: the mask starts at once, without the base's waiting routine.
void QVPfUITutorialReverseMask::StartTutorial(float) {
    if (_started) return;
    _ShowHandFrame(false);
    ShowTutorial(true);
    _StartNow();
    if (!_tutorialButton) return;
    engine::Transform& hole = _tutorialButton->transform();
    // An older tween must go first, or it would go on writing the scale set on the next line.
    _KillTweens();
    hole.setLocalScale(_originalButtonScale * kShowUpScale);
    // A hole of scale 1 starts at 5 and reaches 1 after one second. Unscaled time lets it finish
    // while game time is paused.
    engine::TweenManager::of(engine())
        .tweenLocalScale(hole, _originalButtonScale, kShowUpDuration)
        .setUnscaledTime(true)
        .onComplete([this] { _ShowHandFrame(true); }, this);
}

void QVPfUITutorialReverseMask::StopTutorial() {
    // The base's `awake` calls this with `_started` false, so returning here keeps the stop
    // callback from running before the mask was ever opened.
    if (!_started) return;
    stopAllRoutines();
    _coroutineStartTutorial = engine::RoutineHandle();
    _started = false;
    ShowTutorial(false);
    // Kept as shipped: the stop callback runs here and again when the mask is destroyed.
    _RunStop();
}

void QVPfUITutorialReverseMask::_OnButtonClicked() {
    if (OnTutorialButtonClicked) {
        // A copy is run, so the handler may reassign `OnTutorialButtonClicked`.
        auto onClicked = OnTutorialButtonClicked;
        onClicked();
    }
    engine().destroy(&gameObject());
}

void QVPfUITutorialReverseMask::SetUnmaskPositionInWorld(const glm::vec3& position) {
    if (_tutorialButton) _tutorialButton->transform().setPosition(UIPositionOfWorld(position));
}

void QVPfUITutorialReverseMask::SetUnmaskPositionInUI(const glm::vec3& position) {
    if (_tutorialButton) _tutorialButton->transform().setPosition(position);
}

void QVPfUITutorialReverseMask::SetTutorialDescription(const std::string& text) {
    if (_textDescription) _textDescription->setText(text);
}

void QVPfUITutorialReverseMask::SetUnmaskSize(const glm::vec2& size) {
    if (_tutorialButton) _tutorialButton->setSizeDelta(size);
}

void QVPfUITutorialReverseMask::SetHandFlipHorizontal(bool flip) {
    if (flip == _isFlipHorizontal) return;
    _isFlipHorizontal = flip;
    _ApplyHandAngles();
}

void QVPfUITutorialReverseMask::SetHandFlipVertical(bool flip) {
    if (flip == _isFlipVertical) return;
    _isFlipVertical = flip;
    _ApplyHandAngles();
}

void QVPfUITutorialReverseMask::_ApplyHandAngles() {
    if (!_imageHandFrame) return;
    // Starting from the recorded angles keeps repeated flips from adding up: (0, 0, 30) with both
    // flips gives (180, 180, 30), and clearing them gives (0, 0, 30) again.
    glm::vec3 angles = _handFrameOriginalAngle;
    if (_isFlipVertical) angles.x += 180.0f;
    if (_isFlipHorizontal) angles.y += 180.0f;
    _imageHandFrame->transform().setLocalEulerAngles(angles);
}

// The base calls this from `onDisable`, so deactivating the object also ends the tween and runs
// the stop callback.
void QVPfUITutorialReverseMask::_MyOnDestroy() {
    _KillTweens();
    _RunStop();
}

void QVPfUITutorialReverseMask::Cleanup() {
    QVTutorialBase::Cleanup();
    SetMaskType(QVMaskType::Circle);
    _ShowHandFrame(false);
    // The tween is ended before the scale is restored, since it would otherwise overwrite the
    // scale and show the hand on completion.
    _KillTweens();
    if (_tutorialButton) _tutorialButton->transform().setLocalScale(_originalButtonScale);
    _onStop = nullptr;
    OnTutorialButtonClicked = nullptr;
    SetTutorialDescription("");
    SetHandFlipHorizontal(false);
    SetHandFlipVertical(false);
}

} // namespace game
