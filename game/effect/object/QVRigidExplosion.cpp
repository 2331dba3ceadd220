/*
 * `awake` walks the debris tree, freezes each piece and records its local pose. `Explode` releases
 * the pieces with a push away from the centre and passes the call on to nested explosions, after
 * which `update` counts down to hiding the debris. `ResetRigidExplosion` puts the recorded poses
 * back and allows another explosion. Bodies, colliders and poses sit in parallel lists, so one
 * index must mean the same piece in all of them.
 */
#include "game/effect/object/QVRigidExplosion.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/AfxGlobal.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void QVRigidExplosion::awake() {
    if (!_rootDebris) return;
    // Swapped bounds are put in order here, as `Explode` draws each force from this range.
    if (_explodingForceMin > _explodingForceMax) std::swap(_explodingForceMin, _explodingForceMax);
    _Collect(_rootDebris.get());
}

void QVRigidExplosion::_Collect(engine::Transform* t) {
    if (!t) return;
    engine::GameObject& object = t->gameObject();
    auto* body = object.getComponent<engine::Rigidbody>();
    auto* collider = object.getComponent<engine::Collider>();
    // A piece needs both a body and a collider. An object with only one of them is left as it is,
    // but its children are still searched.
    if (body && collider) {
        collider->setEnabled(false);
        collider->setTrigger(false);
        body->setKinematic(true);
        _allColliders.emplace_back(collider);
        _allRigids.emplace_back(body);
        _originalLocalPosition.push_back(t->localPosition());
        _originalLocalRotation.push_back(t->localRotation());
        _originalLocalScale.push_back(t->localScale());
    }
    // A nested explosion manages its own pieces.
    if (t != &transform()) {
        if (auto* nested = object.getComponent<QVRigidExplosion>()) {
            // Returning here leaves out everything below the nested explosion; a body on that
            // object itself has already been recorded above.
            _allSubRigidExplosion.emplace_back(nested);
            return;
        }
    }
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->child(i);
        if (child && child->gameObject().activeSelf()) _Collect(child);
    }
}

glm::vec3 QVRigidExplosion::_Center() const {
    // An assigned centre wins over the offset. With the default offset an object at (2, 1, 0)
    // explodes from (2, -4, 0), which throws its pieces mostly upwards.
    if (_explodingCenter) return _explodingCenter->position();
    return transform().position() + _explodingCenterOffset;
}

void QVRigidExplosion::Explode() {
    if (_exploded) return;
    const glm::vec3 c = _Center();
    RandomGenerator& random = RandomGenerator::Instance();
    for (engine::Ref<engine::Rigidbody>& body : _allRigids) {
        if (!body) continue;
        // Released before the push, since a kinematic body does not respond to forces.
        body->setKinematic(false);
        const glm::vec3 away = body->transform().position() - c;
        const float length = glm::length(away);
        // Only the direction counts, not the distance: a piece at (3, 4, 0) from the centre gets
        // (0.6, 0.8, 0), and a force of 300 becomes (180, 240, 0). A piece right at the centre
        // gets no push.
        const glm::vec3 dir = length > 1e-5f ? away / length : glm::vec3(0.0f);
        const float f = random.GetRange(_explodingForceMin, _explodingForceMax);
        body->addForce(dir * f, engine::ForceMode::Force);
    }
    for (engine::Ref<engine::Collider>& collider : _allColliders)
        if (collider) collider->setEnabled(true);
    for (engine::Ref<QVRigidExplosion>& nested : _allSubRigidExplosion)
        if (nested) nested->Explode();
    // With a time of zero or less the debris stays, and neither the callback nor the automatic
    // removal happens.
    if (_debrisDisappearTime > 0.0f) {
        _elapsedAfterExploding = 0.0f;
        _flagCheckDestroyDebris = true;
    }
    _exploded = true;
}

void QVRigidExplosion::ResetRigidExplosion() {
    for (std::size_t i = 0; i < _allRigids.size(); ++i) {
        engine::Rigidbody* body = _allRigids[i].get();
        // Lost bodies are skipped but keep their slot, so the later indices still match the
        // recorded poses.
        if (!body) continue;
        body->gameObject().setActive(true);
        AfxGlobal::StopRigidbody(body);
        engine::Transform& t = body->transform();
        t.setLocalPosition(_originalLocalPosition[i]);
        t.setLocalRotation(_originalLocalRotation[i]);
        t.setLocalScale(_originalLocalScale[i]);
    }
    _exploded = false;
    _flagCheckDestroyDebris = false;
    _elapsedAfterExploding = 0.0f;
}

void QVRigidExplosion::update() {
    if (!_flagCheckDestroyDebris) return;
    _elapsedAfterExploding += engine().time().deltaTime;
    if (_elapsedAfterExploding < _debrisDisappearTime) return;
    for (engine::Ref<engine::Rigidbody>& body : _allRigids)
        if (body) body->gameObject().setActive(false);
    // Cleared before the callback, so that a callback which resets and explodes again keeps its
    // new countdown.
    _flagCheckDestroyDebris = false;
    if (OnAllMeshDestroyed) OnAllMeshDestroyed();
    if (_autoDestroy) engine().destroy(&gameObject());
}

} // namespace game
