/*
 * Declares a box-shaped collider whose size is a full edge length per local axis; changes go
 * through assignPhysicsField instead of writing the field directly.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void describe(FieldList<BoxCollider>& fields) {
        fields.inherit<Collider>().property("size", &BoxCollider::size, &BoxCollider::setSize);
    }

    const glm::vec3& size() const { return m_size; }
    void setSize(const glm::vec3& size) { assignPhysicsField(m_size, size); }

    ColliderGeometry geometry() const override;

private:
    glm::vec3 m_size{1.0f};
};

} // namespace engine
