/*
 * Lays out the active children of _parent on the local XZ plane, with y at 0, as a grid or round a
 * circle. DoLayout picks the method and its values from the component's fields, while
 * LayoutRectangle and LayoutCircle can also be called directly with other values. Both gather the
 * children afresh through _ActiveChildren, so a child switched on or off counts from the next
 * call.
 */
#include "game/ui/layout/QVUtilLayoutHelper.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace game {

void QVUtilLayoutHelper::_EnsureParent() {
    // A parent set beforehand is kept; otherwise the component's own transform stands in.
    if (!_parent) _parent = &transform();
}

std::vector<engine::Transform*> QVUtilLayoutHelper::_ActiveChildren(bool reverseOrder) {
    _EnsureParent();
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : _parent->children())
        if (child->gameObject().activeSelf()) out.push_back(child);
    if (reverseOrder) std::reverse(out.begin(), out.end());
    return out;
}

void QVUtilLayoutHelper::DoLayout() {
    _EnsureParent();
    if (_layoutMethod == QVLayoutMethod::Layout_Rectangle) {
        if (_ActiveChildren(false).empty()) return;
        LayoutRectangle(_rectangleCountX, _rectangleCountY, _rectangleWidth, _rectangleDepth,
                        _rectangleResetLocalRotation, _reverseOrder);
        return;
    }
    const std::size_t count = _ActiveChildren(false).size();
    if (count == 0) return;
    // Six children spread evenly sit 60 degrees apart. The count is above zero here, so the
    // division holds.
    const float angle = _circleSpreadEvenly ? 360.0f / static_cast<float>(count) : _circleSpreadAngle;
    LayoutCircle(angle, _circleSpreadRadius, _reverseOrder);
}

void QVUtilLayoutHelper::LayoutRectangle(int countX, int countY, float width, float depth,
                                         bool resetLocalRotation, bool reverseOrder) {
    if (countX <= 0 || countY <= 0) return;
    const std::vector<engine::Transform*> children = _ActiveChildren(reverseOrder);
    if (children.empty()) return;
    for (int i = 0; i < countY; ++i) {
        for (int j = 0; j < countX; ++j) {
            // Slots fill row by row. A short list leaves the last slots empty, and children past
            // countX * countY are not moved.
            const auto index = static_cast<std::size_t>(i * countX + j);
            if (index >= children.size()) return;
            engine::Transform* child = children[index];
            // The grid is centred by its full size, not by the number of children: 4 columns of
            // width 1 run from x -1.5 to 1.5, and with a positive depth row 0 has the largest z.
            child->setLocalPosition(
                {-static_cast<float>(countX - 1) * width / 2.0f + static_cast<float>(j) * width, 0.0f,
                 static_cast<float>(countY - 1) * depth / 2.0f - static_cast<float>(i) * depth});
            if (resetLocalRotation) child->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

void QVUtilLayoutHelper::LayoutCircle(float angle, float radius, bool reverseOrder) {
    const std::vector<engine::Transform*> children = _ActiveChildren(reverseOrder);
    for (std::size_t k = 0; k < children.size(); ++k) {
        // The 90 degree start puts child 0 at (0, 0, radius); with a step of 90, child 1 lands at
        // (-radius, 0, 0).
        const float radians = glm::radians(90.0f + angle * static_cast<float>(k));
        const glm::vec3 position{std::cos(radians) * radius, 0.0f, std::sin(radians) * radius};
        engine::Transform* child = children[k];
        child->setLocalPosition(position);
        // A zero radius leaves no direction to look along, so the child then gets the identity
        // rotation.
        if (_circleSpreadLookOutward && glm::length(position) > 0.0f)
            child->setLocalRotation(engine::lookRotation(-position));
        else
            child->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace game
