#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/physics/PhysicsFields.h"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode {
    Force,   // a force in newtons, applied over the next step
    Impulse, // a change of momentum, applied at the next step
};

// Makes its object move under physics: the colliders on the object and its children form its shape. A
// kinematic body follows its transform and pushes dynamic bodies without being pushed. A dynamic body's
// pose is written back to the transform after every step; moving its transform teleports it.
// Editor-set values are written through setters: changes take effect before the next step, or the first
// query of the next frame (Physics::syncTransforms applies them at once). Final, so a collider finds its
// body by exact type, which contacts and syncs ask every step, without a cast per component.
class Rigidbody final : public Component {
public:
    static void describe(FieldList<Rigidbody>& fields) {
        fields.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
            .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
            .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic);
    }

    float mass() const { return m_mass; }
    void setMass(float mass) { assignPhysicsField(m_mass, mass); }
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool use) { assignPhysicsField(m_useGravity, use); }
    bool isKinematic() const { return m_isKinematic; }
    void setKinematic(bool kinematic) { assignPhysicsField(m_isKinematic, kinematic); }

    ~Rigidbody() override;

    // Velocities as of the last step, or as last written.
    glm::vec3 velocity() const { return m_velocity; }
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const { return m_angularVelocity; }
    void setAngularVelocity(const glm::vec3& velocity);

    // Ignored on kinematic bodies. Wakes the body.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    bool isSleeping() const { return m_sleeping; }
    void sleep();
    void wakeUp();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    float m_mass = 1.0f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    glm::vec3 m_pendingForce{0.0f};
    glm::vec3 m_pendingImpulse{0.0f};
    bool m_velocityWritten = false;
    bool m_sleeping = false;
    bool m_sleepRequested = false;
    bool m_wakeRequested = false;
};

} // namespace engine
