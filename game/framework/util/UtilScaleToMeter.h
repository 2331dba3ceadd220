#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// Scales its object to a size in metres: the local scale it woke with, times Size.
class UtilScaleToMeter : public engine::Component {
public:
    // The scale it woke with is measured, never set.
    static void describe(engine::FieldList<UtilScaleToMeter>& fields) {
        fields.field("_size", &UtilScaleToMeter::_size);
    }

    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    void awake() override;
    void start() override;

private:
    void ApplySize();

    glm::vec3 _size{1.0f, 1.0f, 1.0f};
    glm::vec3 _originalLocalScale{1.0f, 1.0f, 1.0f};
};

} // namespace game
