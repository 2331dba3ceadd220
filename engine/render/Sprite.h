#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// A region of a texture drawn as an image. The rectangle is in the texture's pixels, the pivot a fraction
// of the rectangle ((0.5, 0.5) is its centre), the border the nine-slice insets in pixels (left, bottom,
// right, top). The sprite shares its texture, so later pixel writes show through it.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite() = default;
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const glm::vec2& pivot,
           float pixelsPerUnit = kDefaultPixelsPerUnit, const glm::vec4& border = glm::vec4(0.0f),
           std::string name = {})
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
          border_(border), name_(std::move(name)) {}

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const glm::vec4& border() const { return border_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    glm::vec4 border_{0.0f};
    std::string name_;
};

} // namespace engine
