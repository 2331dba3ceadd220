#pragma once

#include "game/datatype/EnumNameTable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace game {

// Directions of movement and the axes they run along.
class QVDirectionType {
public:
    enum class QVDirection : std::int32_t {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        Forward = 5,
        Backward = 6
    };
    enum class QVDirectionSimple2D : std::int32_t { None = 0, Horizontal = 1, Vertical = 2 };
    enum class QVDirectionSimple3D : std::int32_t { None = 0, X = 1, Y = 2, Z = 3 };

    static const EnumNameTable& NamesOf(QVDirection);

    static QVDirectionSimple3D DirectionToSimple3D(QVDirection direction);
    static QVDirectionSimple2D DirectionToSimple2D(QVDirection direction);
    static bool IsMovingDirectionHorizontal(QVDirection direction);
    static bool IsMovingDirectionVertical(QVDirection direction);
    static bool IsMovingDirectionForwardBackward(QVDirection direction);

    // The dominant axis of the move and its sign; ties go to x, then y, then z.
    static QVDirection MovingDirectionOf(const glm::vec3& from, const glm::vec3& to);
    // Ties go to the vertical.
    static QVDirection MovingDirectionOf(const glm::vec2& from, const glm::vec2& to);
    static QVDirection MovingDirectionOf(const glm::ivec2& from, const glm::ivec2& to);
};

} // namespace game
