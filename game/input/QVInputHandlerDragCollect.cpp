/*
 * Reports the position of each held step, then casts at that point and reports the hit object if
 * its tag matches.
 */
#include "game/input/QVInputHandlerDragCollect.h"

#include "engine/physics/Collider.h"
#include "game/input/QVInteractableRaycast.h"

namespace game {

void QVInputHandlerDragCollect::_OnMoving(float /*deltaTime*/, bool touched, const glm::vec3& position, float,
                                          float) {
    if (!touched) return;
    if (OnMouseMoving) OnMouseMoving(position);
    engine::Collider* hit = QVInteractableRaycast::NearestCollider(glm::vec2(position));
    // Nothing remembers earlier hits, so an object is reported again on each held step that finds
    // it.
    if (hit && hit->gameObject().tag() == _tagCollectingObject && OnObjectCollecting)
        OnObjectCollecting(&hit->gameObject());
}

} // namespace game
