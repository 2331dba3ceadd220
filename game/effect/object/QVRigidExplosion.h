/*
 * Declares a one-shot explosion that can be armed again by a reset. The settings choose the
 * centre, the force range and what becomes of the debris, and the lists filled in `awake` hold the
 * pieces. Two flags separate having exploded from still waiting for the debris to be hidden.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Holds a model of loose rigid pieces together and blows them apart on request, then hides the debris.
class QVRigidExplosion : public engine::Component {
public:
    static void describe(engine::FieldList<QVRigidExplosion>& fields) {
        fields.field("_explodingCenter", &QVRigidExplosion::_explodingCenter)
            .field("_explodingCenterOffset", &QVRigidExplosion::_explodingCenterOffset)
            .field("_explodingForceMin", &QVRigidExplosion::_explodingForceMin)
            .field("_explodingForceMax", &QVRigidExplosion::_explodingForceMax)
            .field("_rootDebris", &QVRigidExplosion::_rootDebris)
            .field("_debrisDisappearTime", &QVRigidExplosion::_debrisDisappearTime)
            .field("_autoDestroy", &QVRigidExplosion::_autoDestroy);
    }

    void awake() override;
    void update() override;

    void Explode();
    bool IsExploded() const { return _exploded; }
    // Null returns to the offset from this object's own position. The centre is read when
    // `Explode` runs, so a later change affects only the next explosion.
    void SetExplodingCenter(engine::Transform* center) { _explodingCenter = center; }
    void ResetRigidExplosion();

    float ExplodingForceMin() const { return _explodingForceMin; }
    float ExplodingForceMax() const { return _explodingForceMax; }
    const std::vector<engine::Ref<engine::Rigidbody>>& Pieces() const { return _allRigids; }
    const std::vector<engine::Ref<engine::Collider>>& PieceColliders() const { return _allColliders; }

    // Called once the pieces are hidden and before the object is removed; may be left empty.
    std::function<void()> OnAllMeshDestroyed;

private:
    void _Collect(engine::Transform* t);
    glm::vec3 _Center() const;

    engine::Ref<engine::Transform> _explodingCenter;
    glm::vec3 _explodingCenterOffset{0.0f, -5.0f, 0.0f};
    // Each piece draws its own strength between the two bounds. The equal defaults give every
    // piece 300.
    float _explodingForceMin = 300.0f;
    float _explodingForceMax = 300.0f;
    engine::Ref<engine::Transform> _rootDebris;
    float _debrisDisappearTime = 3.0f;
    // Removes the whole object after the debris is hidden; must be off if the model is to be reset
    // and used again after that.
    bool _autoDestroy = true;
    std::vector<engine::Ref<engine::Rigidbody>> _allRigids;
    std::vector<engine::Ref<engine::Collider>> _allColliders;
    // Their pieces are kept in their own lists, so `Pieces` does not include them.
    std::vector<engine::Ref<QVRigidExplosion>> _allSubRigidExplosion;
    std::vector<glm::vec3> _originalLocalPosition;
    std::vector<glm::quat> _originalLocalRotation;
    std::vector<glm::vec3> _originalLocalScale;
    bool _exploded = false;
    bool _flagCheckDestroyDebris = false;
    float _elapsedAfterExploding = 0.0f;
};

} // namespace game
