#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

namespace engine {

// Draws an outline around its object's renderers while the component is enabled.
class Outline : public Component {
public:
    glm::vec4 outlineColor{1.0f};

    static void describe(FieldList<Outline>& fields) { fields.field("outlineColor", &Outline::outlineColor); }
};

} // namespace engine
