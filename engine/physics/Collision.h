#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points from the other collider towards this one.
    glm::vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision hook learns about the other side. Valid only during the call.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // the other collider's body, if any
    std::vector<ContactPoint> contacts;
    // The other side's velocity relative to this side's, at the start of the step that made the contact.
    glm::vec3 relativeVelocity{0.0f};

    GameObject* gameObject() const;
};

} // namespace engine
