#pragma once

#include <glm/vec3.hpp>

namespace game {

// A part the drag-and-drop hand moves between: its centre as a world position.
class IDragPosition {
public:
    virtual ~IDragPosition() = default;
    virtual glm::vec3 GetCenterPosition() const = 0;
};

} // namespace game
