/*
 * Supplies the default behaviour of pooled objects, using the object's active flag as the sign of
 * being parked.
 */
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include "engine/core/Engine.h"
#include "game/framework/base/ManagersLink.h"

namespace game {

void QVObjectPoolItemBase::DestroySelf(float, float) {
    // HasInstance() is tested first, so ReturnToPool() is not called without a holder; a false
    // from either leads to destruction.
    if (ManagersLink::HasInstance() && ManagersLink::ReturnToPool(this)) return;
    engine().destroy(&gameObject());
}

bool QVObjectPoolItemBase::IsObjectPooled() const {
    return !gameObject().activeSelf();
}

void QVObjectPoolItemBase::SetObjectActive(bool bActive) {
    gameObject().setActive(bActive);
}

void QVObjectPoolItemBase::SetObjectParent(engine::Transform* parent) {
    transform().setParent(parent, true);
}

} // namespace game
