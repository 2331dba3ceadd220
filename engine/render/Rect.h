#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
