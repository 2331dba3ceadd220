#include "game/map/interactable/QVPfTrashCanBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"

namespace game {

void QVPfTrashCanBase::onCollisionEnter(const engine::Collision& collision) {
    _OnContact(collision.collider);
}

// Only the box that was thrown counts, and only once: a clerk's box or a box reused from the pool that
// touches the can later must not be reported in its place.
void QVPfTrashCanBase::_OnContact(engine::Collider* other) {
    QVPfInteractableObjectBase* accepted = _acceptableObject.get();
    if (!other || !accepted) return;
    auto* box = UtilComponentFinder::FindComponent<QVPfContainerBox>(&other->gameObject());
    if (!box || box != accepted) return;
    _acceptableObject = nullptr;
    if (OnHandleThrowAway) OnHandleThrowAway(this, accepted);
}

} // namespace game
