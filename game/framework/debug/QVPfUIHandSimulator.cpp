/*
 * Drives an on-screen object from polled pointer input: a press shrinks it, a release restores its
 * size, and holding or hovering moves it. Each frame update() handles the toggle key first, then
 * at most one pointer branch. The live instance is kept in the engine's store, where awake()
 * claims the slot and Instance() reads it.
 */
#include "game/framework/debug/QVPfUIHandSimulator.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/MyHelper.h"

namespace game {

namespace {

struct HandSimulatorSlot {
    engine::Ref<QVPfUIHandSimulator> instance;
};

// Scale tweens are started on the transform, so clearing the rect alone would leave an old one
// competing with the next.
void KillMoveTweens(engine::RectTransform& rect) {
    auto& tweens = engine::TweenManager::of(rect.gameObject().engine());
    tweens.killTweensOf(rect.transform());
    tweens.killTweensOf(rect);
}

} // namespace

// Null outside a run, and also until an instance has claimed the slot in awake().
QVPfUIHandSimulator* QVPfUIHandSimulator::Instance() {
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? run->store<HandSimulatorSlot>().instance.get() : nullptr;
}

void QVPfUIHandSimulator::awake() {
    auto& slot = engine().store<HandSimulatorSlot>();
    // A later instance returns before touching the slot, so the first one keeps its claim.
    if (slot.instance && slot.instance.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    slot.instance = engine::Ref<QVPfUIHandSimulator>(this);
    engine().dontDestroyOnLoad(&gameObject());
    if (_moveObject) _UpdateShow();
}

void QVPfUIHandSimulator::onDestroy() {
    if (_moveObject) KillMoveTweens(*_moveObject);
}

void QVPfUIHandSimulator::_UpdateShow() {
    if (_pivot) _pivot->gameObject().setActive(_showing);
}

void QVPfUIHandSimulator::update() {
    if (!_moveObject) return;
    const engine::Input& input = engine::InputSystem::of(engine()).polled();
    if (input.getKeyDown(_keyCodeForShowHand)) _ToogleShowObject();
    if (!input.mousePresent() && !input.penPresent() && !input.anyPressThisFrame()) return;
    const glm::vec3 pointer(glm::vec2(input.mousePosition()), 0.0f);
    auto& tweens = engine::TweenManager::of(engine());
    // The branch order matters: a held press moves the object even when _followMouse is off, and
    // hovering is considered last. _touched makes a hold or release count only after a press seen
    // here.
    if (input.getMouseButtonDown(0)) {
        KillMoveTweens(*_moveObject);
        // Unscaled time lets the press animation play on while game time is slowed or stopped.
        tweens.tweenLocalScale(_moveObject->transform(), glm::vec3(0.8f), _durationClickDown).setUnscaledTime();
        _touched = true;
        _MoveObjectTo(pointer);
    } else if (_touched && input.getMouseButton(0)) {
        _MoveObjectTo(pointer);
    } else if (_touched && input.getMouseButtonUp(0)) {
        _touched = false;
        KillMoveTweens(*_moveObject);
        tweens.tweenLocalScale(_moveObject->transform(), glm::vec3(1.0f), _durationClickUp).setUnscaledTime();
    } else if (_followMouse && input.mousePresent()) {
        _MoveObjectTo(pointer);
    }
}

void QVPfUIHandSimulator::SetPositionInScreen(const glm::vec3& posInScreen) {
    if (!_moveObject) return;
    const glm::vec3 ui = MyHelper::ScreenToUIPoint(posInScreen, &transform());
    _moveObject->setAnchoredPosition(glm::vec2(ui.x, ui.y));
}

void QVPfUIHandSimulator::SetPositionInWorld(const glm::vec3& posInWorld) {
    if (_moveObject) _moveObject->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

void QVPfUIHandSimulator::SetPositionInUI(const glm::vec3& posInUI) {
    if (_moveObject) _moveObject->transform().setLocalPosition(posInUI);
}

} // namespace game
