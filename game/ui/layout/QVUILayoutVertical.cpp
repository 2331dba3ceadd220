/*
 * Sums the heights and gaps first, then walks a cursor down from half that sum, placing the
 * children as it goes.
 */
#include "game/ui/layout/QVUILayoutVertical.h"

#include "game/ui/layout/ActiveChildRects.h"

namespace game {

void QVUILayoutVertical::RefreshLayout() {
    const std::vector<engine::RectTransform*> children = ActiveChildRects(transform());
    // Leaving here also keeps size() - 1 from wrapping round on an empty list.
    if (children.empty()) return;
    float stack = _heightGap * static_cast<float>(children.size() - 1);
    for (const engine::RectTransform* child : children)
        stack += child->sizeDelta().y;
    // Heights 100 and 50 with a gap of 32 give a stack of 182: the cursor starts at 91 and the
    // children land at y 41 and -66.
    float cursor = stack / 2.0f;
    for (engine::RectTransform* child : children) {
        const float h = child->sizeDelta().y;
        child->transform().setLocalPosition({0.0f, cursor - h / 2.0f, 0.0f});
        cursor -= h + _heightGap;
    }
}

} // namespace game
