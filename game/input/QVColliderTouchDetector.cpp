/*
 * Polls the mouse each frame: a press on the collider restarts a timer, and a release on it within
 * the limit calls OnColliderClicked.
 */
#include "game/input/QVColliderTouchDetector.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/framework/util/MyHelper.h"
#include "game/input/QVInteractableRaycast.h"

namespace game {

bool QVColliderTouchDetector::_PointerOnCollider() const {
    const glm::vec2 pointer(engine::Input::of(engine()).mousePosition());
    // The collider must be the nearest one under the pointer, so another in front of it blocks the
    // click.
    return _touchCollider && QVInteractableRaycast::NearestCollider(pointer) == _touchCollider.get();
}

void QVColliderTouchDetector::update() {
    // Unscaled time keeps the click limit the same when game time is slowed or paused.
    _clickElapsed += engine().time().unscaledDeltaTime;
    const engine::Input& input = engine::Input::of(engine());
    const glm::vec2 pointer(input.mousePosition());
    if (input.getMouseButtonDown(0)) {
        if (!MyHelper::PointOverGui(pointer) && _PointerOnCollider()) {
            _clickElapsed = 0.0f;
            _clickTouched = true;
        }
    } else if (input.getMouseButtonUp(0) && _clickTouched) {
        // The small tolerance lets a release right at the limit count despite rounding in the
        // summed frame times.
        if (_PointerOnCollider() && _clickElapsed <= _maxTimeForClick + 1e-5f &&
            !MyHelper::PointOverGui(pointer) && OnColliderClicked)
            OnColliderClicked(this, _touchCollider.get());
    }
}

} // namespace game
