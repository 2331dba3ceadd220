/*
 * Feeds touches into the base's hold, tap and look steps by two routes: the finger overrides,
 * which follow one tracked finger, and the gesture listeners, which follow a press that did not
 * begin on the UI. Both share the base helpers and touch state. While _flagSimulateInput is set,
 * both routes return at once and update instead reports horizontal look deltas until the remaining
 * amount is used up.
 */
#include "game/input/QVPfUIInputHandlerSimulatorAlt.h"

#include "engine/core/Engine.h"
#include "game/framework/util/MyHelper.h"

#include <cmath>

namespace game {

void QVPfUIInputHandlerSimulatorAlt::SetEnabled(bool bEnable) {
    _enabled = bEnable;
    _ShowJoystick(bEnable);
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchFingerDown(engine::Finger& f) {
    if (_flagSimulateInput) return;
    QVPfUIInputHandlerSimulator::_OnTouchFingerDown(f);
    if (_touchFinger == &f) _flagLook = true;
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchFingerMove(engine::Finger& f) {
    if (_flagSimulateInput || !_enabled) return;
    const glm::vec2 position = f.screenPosition();
    // Comes before the tracked-finger check so that a second finger's move can end the hold too. A
    // move that cancels gives no look delta.
    if (_CancelHoldOnMove(position)) return;
    if (_touchFinger != &f) return;
    _ProduceLookDelta(position);
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchFingerUp(engine::Finger& f) {
    if (_flagSimulateInput || !_enabled || _touchFinger != &f) return;
    _TryTap(true);
    _touchFinger = nullptr;
    _flagLook = false;
    _currentRotateDeltaX = 0.0f;
    _currentRotateDeltaY = 0.0f;
    ResetHoldTouch();
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchPressed(const QVSwipeInput& input) {
    if (_flagSimulateInput) return;
    const glm::vec2 position = input.EndPosition;
    _isTouchBeginOnUI = MyHelper::PointOverGui(position);
    if (_isTouchBeginOnUI) return;
    _flagLook = true;
    _previousFingerTouch = position;
    _BeginTouchAt(position);
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchDrag(const QVSwipeInput& input) {
    if (_flagSimulateInput || !_enabled || _isTouchBeginOnUI) return;
    if (_CancelHoldOnMove(input.EndPosition)) return;
    _ProduceLookDelta(input.EndPosition);
}

void QVPfUIInputHandlerSimulatorAlt::_OnTouchReleased(const QVSwipeInput& /*input*/) {
    if (_flagSimulateInput) return;
    // Only the tap depends on being enabled and off the UI; the state below is cleared for each
    // release. The UI flag is cleared last because this test still needs it.
    if (_enabled && !_isTouchBeginOnUI) _TryTap(false);
    _flagLook = false;
    _currentRotateDeltaX = 0.0f;
    _currentRotateDeltaY = 0.0f;
    ResetHoldTouch();
    _isTouchBeginOnUI = false;
}

void QVPfUIInputHandlerSimulatorAlt::update() {
    const float dt = engine().time().deltaTime;
    if (_flagSimulateInput) {
        _SimulateStep(dt);
        return;
    }
    QVPfUIInputHandlerSimulator::update();
}

// Takes one frame's share off the remaining amount, keeping its sign. With -90 left, speed 180 and
// dt 0.1 the step is -18 and -72 remains. The last step is cut to what remains, so the subtraction
// gives exactly zero and the end test can compare with zero.
void QVPfUIInputHandlerSimulatorAlt::_SimulateStep(float dt) {
    const float remaining = std::abs(_simulateTotalDeltaH);
    const float step = std::min(_simulateHSpeed * dt, remaining);
    const float signedStep = std::copysign(step, _simulateTotalDeltaH);
    _simulateTotalDeltaH -= signedStep;
    if (OnRotatingDelta) OnRotatingDelta(signedStep, 0.0f);
    if (std::abs(_simulateTotalDeltaH) <= 0.0f) _flagSimulateInput = false;
}

} // namespace game
