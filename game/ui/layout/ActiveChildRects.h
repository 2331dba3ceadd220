#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace game {

// The direct children whose own active flag is set and that have a rectangle, in child order.
inline std::vector<engine::RectTransform*> ActiveChildRects(const engine::Transform& parent) {
    std::vector<engine::RectTransform*> out;
    for (engine::Transform* child : parent.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rect = child->gameObject().getComponent<engine::RectTransform>()) out.push_back(rect);
    }
    return out;
}

} // namespace game
