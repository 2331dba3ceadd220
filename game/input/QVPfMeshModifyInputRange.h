/*
 * Computes a centre, two ends and two mirrored starts from three transforms on request. Nothing is
 * cached, so the results follow the transforms as they move.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

namespace game {

// An input range around its own position: two end transforms and their mirror images through the centre.
class QVPfMeshModifyInputRange : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfMeshModifyInputRange>& fields) {
        fields.field("_inputXEnd", &QVPfMeshModifyInputRange::_inputXEnd)
            .field("_inputYEnd", &QVPfMeshModifyInputRange::_inputYEnd);
    }

    glm::vec3 GetCenterPosition() const { return transform().position(); }
    glm::vec3 GetXEndPosition() const { return _PositionOf(_inputXEnd); }
    glm::vec3 GetYEndPosition() const { return _PositionOf(_inputYEnd); }
    // With the centre at x = 5 and the end at x = 8, the start is 2 * 5 - 8 = 2.
    glm::vec3 GetXStartPosition() const { return 2.0f * GetCenterPosition() - GetXEndPosition(); }
    glm::vec3 GetYStartPosition() const { return 2.0f * GetCenterPosition() - GetYEndPosition(); }

private:
    static glm::vec3 _PositionOf(const engine::Ref<engine::Transform>& t) {
        // An unset end counts as the world origin, so its mirrored start lands at twice the
        // centre.
        return t ? t->position() : glm::vec3(0.0f);
    }

    engine::Ref<engine::Transform> _inputXEnd;
    engine::Ref<engine::Transform> _inputYEnd;
};

} // namespace game
