#include "game/ui/widgets/QVContinuousButton.h"

#include "engine/core/Engine.h"

namespace game {

double QVContinuousButton::Now() const {
    return engine().time().time;
}

void QVContinuousButton::onDisable() {
    engine::Button::onDisable();
    _isHeld = false;
}

void QVContinuousButton::onPointerDown(engine::PointerEventData& event) {
    engine::Button::onPointerDown(event);
    if (!_enableContinuousMode) return;
    _isHeld = true;
    _nextClickTime = Now() + _delay;
}

void QVContinuousButton::onPointerUp(engine::PointerEventData& event) {
    engine::Button::onPointerUp(event);
    _isHeld = false;
}

void QVContinuousButton::update() {
    if (!_enableContinuousMode || !_isHeld) return;
    // The same tolerance as the engine's timed waits, so a 0.3 s hold at 60 fps repeats on frame 18.
    const double now = Now();
    if (now + 1e-6 < _nextClickTime) return;
    _nextClickTime = now + _interval;
    onClick.invoke();
}

} // namespace game
