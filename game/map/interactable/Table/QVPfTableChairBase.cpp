/*
 * Switches a dining chair's collider, which is looked up at awake only if all three points are
 * set, and otherwise on the first call needing it.
 */
#include "game/map/interactable/Table/QVPfTableChairBase.h"

namespace game {

void QVPfTableChairBase::awake() {
    if (_enteringTablePoint && _sittingPoint && _cleaningPoint) VerifyAwake();
}

void QVPfTableChairBase::VerifyAwake() {
    if (_verified) return;
    _verified = true;
    _collider = gameObject().getComponent<engine::Collider>();
}

void QVPfTableChairBase::SetColliderEnabled(bool enabled) {
    VerifyAwake();
    if (_collider) _collider->setEnabled(enabled);
}

} // namespace game
