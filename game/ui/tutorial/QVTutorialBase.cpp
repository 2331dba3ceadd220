/*
 * Runs the life of an overlay: hidden at awake, shown by a start that may be delayed, updated
 * while `_started` is set, and stopped or destroyed at the end. Derived classes fill in the
 * `_My...` hooks and may override start and stop. The pending routine and `_started` together say
 * whether a start is under way, so a second request is ignored.
 */
#include "game/ui/tutorial/QVTutorialBase.h"

#include "engine/core/Engine.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVTutorialBase::awake() {
    // Runs even when there is no usable pivot, so derived classes can rely on this hook.
    _MyAwake();
    // A pivot on the component's own object would hide the overlay together with its per-frame logic.
    if (!_pivot || _pivot.get() == &transform()) return;
    if (!_autoStartTutorial) {
        _started = false;
        StopTutorial();
    }
    ShowTutorial(false);
}

void QVTutorialBase::start() {
    // Derived setup comes before the automatic start, which may already need it.
    _MyStart();
    if (!_autoStartTutorial) return;
    _started = false;
    StartTutorial(0.0f);
}

void QVTutorialBase::update() {
    if (!_started) return;
    const auto& time = engine().time();
    const float dt = _unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // Once the time-out has ended the overlay, neither the derived update nor the press check may
    // run.
    if (!_RunTimeOut(dt)) return;
    _MyUpdate();
    if (_destroyOnMouseTouch && _WasPressedThisFrame()) _EndByItself();
}

bool QVTutorialBase::_RunTimeOut(float dt) {
    if (_autoDestroyTime <= 0.0f) return true;
    // Counted from `_StartNow`, so a start delay doesn't use up the time.
    _baseElapsed += dt;
    if (_baseElapsed < _autoDestroyTime) return true;
    _EndByItself();
    return false;
}

void QVTutorialBase::_EndByItself() {
    StopTutorial();
    if (OnExit) {
        // A copy is run, so the callback may change `OnExit` safely while it executes.
        auto onExit = OnExit;
        onExit();
    }
    DestroySelf(0.0f, 0.0f);
}

bool QVTutorialBase::_WasPressedThisFrame() {
    return AfxGlobal::InputSystem_WasTouchPressed();
}

void QVTutorialBase::StartTutorial(float delayTime) {
    if (IsStartedOrPending()) return;
    if (delayTime <= 0.0f) {
        _StartNow();
        return;
    }
    _coroutineStartTutorial = startRoutine(_CoroutineStartTutorial(delayTime));
}

void QVTutorialBase::_StartNow() {
    _started = true;
    _baseElapsed = 0.0f;
    ShowTutorial(true);
}

engine::Routine QVTutorialBase::_CoroutineStartTutorial(float delayTime) {
    // A delayed start waits for the next frame before its delay begins.
    co_await engine::NextFrame{};
    if (delayTime > 0.0f) co_await engine::WaitForSeconds{delayTime};
    _StartNow();
    // Cleared after `_started` is set, so `IsStartedOrPending` has no gap in between.
    _coroutineStartTutorial = engine::RoutineHandle();
}

void QVTutorialBase::StopTutorial() {
    // Also cancels a start still waiting for its delay, which would otherwise show the overlay
    // later.
    stopAllRoutines();
    _coroutineStartTutorial = engine::RoutineHandle();
    _started = false;
    ShowTutorial(false);
}

void QVTutorialBase::ShowTutorial(bool bShow) {
    if (!_pivot) return;
    engine::GameObject& pivot = _pivot->gameObject();
    if (pivot.activeSelf() != bShow) pivot.setActive(bShow);
}

bool QVTutorialBase::IsVisible() const {
    return _pivot && _pivot->gameObject().activeSelf();
}

void QVTutorialBase::Cleanup() {
    stopAllRoutines();
    _coroutineStartTutorial = engine::RoutineHandle();
    _baseElapsed = 0.0f;
    _started = false;
}

void QVTutorialBase::DestroySelf(float, float) {
    engine().destroy(&gameObject());
}

glm::vec3 QVTutorialBase::UIPositionOfWorld(const glm::vec3& worldPosition) {
    glm::vec3 screen = MyHelper::WorldToScreenPoint(worldPosition);
    // The depth is dropped because UI positions here are flat: (540, 960, 12) becomes (540, 960,
    // 0).
    screen.z = 0.0f;
    return screen;
}

} // namespace game
