#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query meets trigger colliders: the project-wide setting, or an override.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One hit of a ray. The collider pointer is valid until objects are next destroyed: hold a Ref to keep it.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

} // namespace engine
