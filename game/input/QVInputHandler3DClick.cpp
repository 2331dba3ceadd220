/*
 * Finds clicks on 3D colliders by two routes. With the global touch handler, a press stores the
 * finger, the time and the collider under it, and the release casts again and reports the collider
 * if it is the same one and the hold was short. The other route takes a finished tap record and
 * casts once. Both check _enabled and end in OnClickObject.
 */
#include "game/input/QVInputHandler3DClick.h"

#include "engine/core/Engine.h"
#include "game/framework/util/MyHelper.h"
#include "game/input/QVInteractableRaycast.h"
#include "game/input/QVPfGlobalTouchHandler.h"

namespace game {

void QVInputHandler3DClick::onEnable() {
    QVPfGlobalTouchHandler* dispatcher = QVPfGlobalTouchHandler::Instance();
    // Without a dispatcher nothing is registered, and the next try comes only with another
    // onEnable.
    if (!dispatcher) return;
    const engine::Ref<QVInputHandler3DClick> self(this);
    dispatcher->AddListenerOnPressed(&gameObject(), [self](engine::Finger& f) {
        if (self) self->_OnTouchFingerDown(f);
    });
    dispatcher->AddListenerOnMove(&gameObject(), [](engine::Finger&) {});
    dispatcher->AddListenerOnReleased(&gameObject(), [self](engine::Finger& f) {
        if (self) self->_OnTouchFingerUp(f);
    });
}

void QVInputHandler3DClick::onDisable() {
    // Removal uses the same game object key as the registration, and the dispatcher may already be
    // gone.
    if (QVPfGlobalTouchHandler* dispatcher = QVPfGlobalTouchHandler::Instance())
        dispatcher->RemoveListener(&gameObject());
}

void QVInputHandler3DClick::_OnTouchFingerDown(engine::Finger& f) {
    if (!_enabled || _touchFinger) return;
    const glm::vec2 position = f.screenPosition();
    if (MyHelper::PointOverGui(position)) return;
    // Stored even when the cast below finds no collider, so another finger cannot take over until
    // a release. The release compares addresses, so the dispatcher must pass the same Finger
    // object both times.
    _touchFinger = &f;
    _timeToTouch = engine().time().unscaledTime;
    _touchCollider = engine::Ref<engine::Collider>(QVInteractableRaycast::NearestCollider(position));
}

void QVInputHandler3DClick::_OnTouchFingerUp(engine::Finger& f) {
    // Read the collider and the finger match before the fields are cleared, since the tests below
    // need both.
    engine::Collider* touched = _touchCollider.get();
    const bool tracked = _touchFinger == &f;
    // Any finger's release ends the tracking, so a second finger lifted first spoils the tap.
    _touchFinger = nullptr;
    _touchCollider = engine::Ref<engine::Collider>();
    if (!_enabled || !tracked || !touched) return;
    if (QVInteractableRaycast::NearestCollider(f.screenPosition()) != touched) return;
    const double held = engine().time().unscaledTime - _timeToTouch;
    // The small slack keeps rounding from rejecting a hold right at the limit: 0.2500005 still
    // counts, 0.26 does not.
    if (held <= static_cast<double>(_thresholdForTouch) + 1e-6 && OnClickObject) OnClickObject(touched);
}

// Makes no time or press test of its own; the sender must already have judged the input to be a
// tap.
void QVInputHandler3DClick::_OnTapped(const QVTapInput& input) {
    if (!_enabled) return;
    engine::Collider* collider = QVInteractableRaycast::NearestCollider(input.ReleasePosition);
    if (collider && OnClickObject) OnClickObject(collider);
}

} // namespace game
