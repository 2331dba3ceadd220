/*
 * Records velocities, forces and sleep requests as pending state for the physics world to consume,
 * and tells the Physics store when the body appears, vanishes or toggles.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (Physics* physics = engine().findStore<Physics>()) physics->remove(*this);
}

void Rigidbody::awake() {
    Physics::get(engine()).add(*this);
}

void Rigidbody::onEnable() {
    if (Physics* physics = engine().findStore<Physics>()) physics->structureChanged();
}

void Rigidbody::onDisable() {
    if (Physics* physics = engine().findStore<Physics>()) physics->structureChanged();
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    m_velocity = velocity;
    m_velocityWritten = true;
}

void Rigidbody::setAngularVelocity(const glm::vec3& velocity) {
    m_angularVelocity = velocity;
    // Shares its flag with setVelocity(), so writing either velocity marks both as written.
    m_velocityWritten = true;
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // Dropped, not stored: a later switch to dynamic won't release it.
    if (m_isKinematic) return;
    (mode == ForceMode::Impulse ? m_pendingImpulse : m_pendingForce) += force;
}

void Rigidbody::sleep() {
    m_sleepRequested = true;
    // The latest request wins, so both are never set together.
    m_wakeRequested = false;
}

void Rigidbody::wakeUp() {
    m_wakeRequested = true;
    m_sleepRequested = false;
}

} // namespace engine
