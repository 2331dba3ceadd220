#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderGeometry geometry() const override;
};

} // namespace engine
