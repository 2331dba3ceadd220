#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    static void describe(FieldList<BoxCollider>& fields) {
        fields.inherit<Collider>().field("size", &BoxCollider::size);
    }

    ColliderGeometry geometry() const override;
};

} // namespace engine
