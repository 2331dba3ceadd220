#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

namespace engine {

// The numbers are the ones documents store.
enum class LightType : int { Spot = 0, Directional = 1, Point = 2, Area = 3 };

// A light; where it points is its transform's forward.
class Light : public Component {
public:
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;

    static void describe(FieldList<Light>& fields) {
        fields.field("type", &Light::type)
            .field("color", &Light::color)
            .field("intensity", &Light::intensity);
    }
};

} // namespace engine
