#pragma once

#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

// Draws a sprite in the world, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1.0f};

    static void describe(FieldList<SpriteRenderer>& fields) {
        fields.inherit<Renderer>()
            .field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color);
    }
};

} // namespace engine
