/*
 * Detects clicks by polling mouse button 0 after the base step: a press on an accepted collider
 * stores the time, and a quick enough release calls OnClicked.
 */
#include "game/input/QVInputHandlerClick.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/input/QVInteractableRaycast.h"

namespace game {

engine::Collider* QVInputHandlerClick::_ColliderUnderPointer() const {
    const glm::vec3 pointer = engine::Input::of(engine()).mousePosition();
    engine::Collider* hit = QVInteractableRaycast::NearestCollider(glm::vec2(pointer));
    // With _checkCollider set, another collider in front hides it, since only the nearest hit is
    // compared.
    if (_checkCollider && hit != _checkCollider.get()) return nullptr;
    return hit;
}

void QVInputHandlerClick::_MyUpdate() {
    if (!_enabled || !OnClicked) return;
    const engine::Input& input = engine::Input::of(engine());
    if (input.getMouseButtonDown(0)) {
        if (_ColliderUnderPointer()) {
            _touchedForClick = true;
            _touchTimeForClick = engine().time().time;
        }
    } else if (input.getMouseButtonUp(0)) {
        const bool quick =
            engine().time().time - _touchTimeForClick <= static_cast<double>(_clickTimeThreshold) + 1e-6;
        // The collider is looked up again at release, so the argument can differ from the pressed
        // one and is null when nothing acceptable is there.
        if (_touchedForClick && quick) OnClicked(_ColliderUnderPointer());
        _touchedForClick = false;
    }
}

} // namespace game
