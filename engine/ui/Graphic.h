#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFieldConverters.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour (with alpha), an optional material, and whether it catches
// pointer raycasts. It covers its object's rectangle.
class Graphic : public Component {
public:
    static void describe(FieldList<Graphic>& fields) {
        fields.field("color", &Graphic::color)
            .field("raycastTarget", &Graphic::raycastTarget)
            .field("material", &Graphic::material);
    }

    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    float alpha() const { return color.w; }
    void setAlpha(float a) { color.w = a; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;
    // Whether a point of this object's rectangle space hits it.
    virtual bool raycastHit(const glm::vec2& localPoint) const;
};

} // namespace engine
