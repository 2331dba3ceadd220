/*
 * Works out which way a move goes from two points, and maps directions to axes and names. Each
 * MovingDirectionOf takes the difference, answers None when the points coincide, then picks the
 * axis with the largest absolute difference and reads the direction from its sign.
 */
#include "game/datatype/QVDirectionType.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdlib>

namespace game {

namespace {

using D = QVDirectionType::QVDirection;

constexpr EnumName kDirectionNames[] = {
    PIZZERIA_ENUM_NAME(D, None),     PIZZERIA_ENUM_NAME(D, Up),    PIZZERIA_ENUM_NAME(D, Down),
    PIZZERIA_ENUM_NAME(D, Left),     PIZZERIA_ENUM_NAME(D, Right), PIZZERIA_ENUM_NAME(D, Forward),
    PIZZERIA_ENUM_NAME(D, Backward),
};

// Points closer than this count as the same point.
constexpr float kSamePointSquared = 1e-10f;

// Shared by the float and integer 2D overloads once they have ruled out x as the larger part.
template <typename Delta> D vertical(Delta dy) {
    if (dy > 0) return D::Up;
    if (dy < 0) return D::Down;
    return D::None;
}

} // namespace

const EnumNameTable& QVDirectionType::NamesOf(QVDirection) {
    static const EnumNameTable table(kDirectionNames);
    return table;
}

QVDirectionType::QVDirectionSimple3D QVDirectionType::DirectionToSimple3D(QVDirection direction) {
    switch (direction) {
    case D::Up:
    case D::Down:
        return QVDirectionSimple3D::Y;
    case D::Left:
    case D::Right:
        return QVDirectionSimple3D::X;
    case D::Forward:
    case D::Backward:
        return QVDirectionSimple3D::Z;
    default:
        return QVDirectionSimple3D::None;
    }
}

QVDirectionType::QVDirectionSimple2D QVDirectionType::DirectionToSimple2D(QVDirection direction) {
    switch (direction) {
    case D::Up:
    case D::Down:
        return QVDirectionSimple2D::Vertical;
    case D::Left:
    case D::Right:
        return QVDirectionSimple2D::Horizontal;
    // Forward and Backward land here, since the flat axes have no place for them.
    default:
        return QVDirectionSimple2D::None;
    }
}

bool QVDirectionType::IsMovingDirectionHorizontal(QVDirection d) {
    return d == D::Left || d == D::Right;
}
bool QVDirectionType::IsMovingDirectionVertical(QVDirection d) {
    return d == D::Up || d == D::Down;
}
bool QVDirectionType::IsMovingDirectionForwardBackward(QVDirection d) {
    return d == D::Forward || d == D::Backward;
}

D QVDirectionType::MovingDirectionOf(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // Squared lengths are compared, which saves a root: 1e-10 stands for a distance of 0.00001.
    if (glm::dot(d, d) < kSamePointSquared) return D::None;
    const float ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    // A difference of (1, -3, 2) fails here, passes the y test and gives Down; (2, 2, 0) stops
    // here and gives Right.
    if (ax >= ay && ax >= az) {
        if (d.x > 0) return D::Right;
        if (d.x < 0) return D::Left;
    } else if (ay >= ax && ay >= az) {
        if (d.y > 0) return D::Up;
        if (d.y < 0) return D::Down;
    } else {
        if (d.z > 0) return D::Forward;
        if (d.z < 0) return D::Backward;
    }
    // Reached only when a NaN is among the inputs.
    return D::None;
}

D QVDirectionType::MovingDirectionOf(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 d = to - from;
    if (glm::dot(d, d) < kSamePointSquared) return D::None;
    // The strict comparison sends a difference of (2, 2) on to vertical, which gives Up.
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? D::Right : D::Left;
    return vertical(d.y);
}

D QVDirectionType::MovingDirectionOf(const glm::ivec2& from, const glm::ivec2& to) {
    // Whole numbers compare exactly, so no tolerance is needed.
    if (from == to) return D::None;
    const glm::ivec2 d = to - from;
    if (std::abs(d.y) < std::abs(d.x)) return d.x > 0 ? D::Right : D::Left;
    return vertical(d.y);
}

} // namespace game
