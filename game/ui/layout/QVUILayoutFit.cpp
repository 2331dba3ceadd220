/*
 * Places the listed children one after another inside the padded rectangle, sizing each by its
 * weight. A first pass centres pivots and anchors and sums the weights; a second pass turns
 * weights into sizes and positions measured from the centre.
 */
#include "game/ui/layout/QVUILayoutFit.h"

namespace game {

void QVUILayoutFit::ForceLayout() {
    if (_layoutOptions.empty() || !_myRect) return;
    _myRect->setPivot({0.5f, 0.5f});
    float sum = 0.0f;
    for (const _QVLayoutOption& option : _layoutOptions) {
        if (!option.ChildRectTransform) continue;
        option.ChildRectTransform->setPivot({0.5f, 0.5f});
        option.ChildRectTransform->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        sum += option.OccupyValue;
    }
    // Guards the division by the sum below.
    if (sum <= 0.0f) return;

    const glm::vec2 size = _myRect->size();
    const float innerWidth = size.x - _spaceLeft - _spaceRight;
    const float innerHeight = size.y - _spaceTop - _spaceBottom;
    const bool horizontal = _direction == _QVLayoutDirection::Horizontal;
    const float gaps = _gap * static_cast<float>(_layoutOptions.size() - 1);
    // Gaps come off before sharing. Width 100, gap 10 and weights 1 and 3 share 90 as 22.5 and
    // 67.5, centred at -38.75 and 16.25.
    const float shared = (horizontal ? innerWidth : innerHeight) - gaps;

    // The cursor is the inner area's top-left corner, relative to the centre.
    glm::vec2 cursor{_spaceLeft - size.x / 2.0f, size.y / 2.0f - _spaceTop};
    for (const _QVLayoutOption& option : _layoutOptions) {
        engine::RectTransform* child = option.ChildRectTransform.get();
        if (!child) return;
        const float length = shared * option.OccupyValue / sum;
        // Across the direction, a child is sized by its ratio and starts at the top or left edge:
        // 0.5 in a row fills the upper half.
        const glm::vec2 childSize = horizontal
                                        ? glm::vec2(length, innerHeight * option.RatioOfTheOtherDirection)
                                        : glm::vec2(innerWidth * option.RatioOfTheOtherDirection, length);
        child->setSizeDelta(childSize);
        child->setAnchoredPosition({cursor.x + childSize.x / 2.0f, cursor.y - childSize.y / 2.0f});
        if (horizontal)
            cursor.x += childSize.x + _gap;
        else
            cursor.y -= childSize.y + _gap;
    }
    _previousSize = size;
}

} // namespace game
