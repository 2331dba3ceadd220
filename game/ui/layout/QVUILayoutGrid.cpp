/*
 * Arranges the active children in rows of a fixed number of equal cells. It first works out the
 * size of the whole grid, then the grid's top and left edges from the alignment, and finally sets
 * each child's size and centre.
 */
#include "game/ui/layout/QVUILayoutGrid.h"

#include "game/ui/layout/ActiveChildRects.h"

#include <algorithm>

namespace game {

void QVUILayoutGrid::RefreshLayout() {
    const std::vector<engine::RectTransform*> children = ActiveChildRects(transform());
    // Also keeps a count of zero from reaching the divisions below. The former _layoutSize stays.
    if (children.empty() || _countPerLine <= 0) return;
    const int n = static_cast<int>(children.size());
    const int c = _countPerLine;
    const int columns = std::min(n, c);
    // Division rounded up: 7 children at 3 per line need 6 / 3 + 1 = 3 rows.
    const int rows = (n - 1) / c + 1;
    _layoutSize = {_sizeOfItem.x * static_cast<float>(columns) + _gapX * static_cast<float>(columns - 1),
                   _sizeOfItem.y * static_cast<float>(rows) + _gapY * static_cast<float>(rows - 1)};

    float top = _layoutSize.y;
    if (_verticalAlignment == _QVLayoutVerticalAlign::Center) top = _layoutSize.y / 2.0f;
    if (_verticalAlignment == _QVLayoutVerticalAlign::Bottom) top = 0.0f;

    // Centred by default. Three cells of 100 with gaps of 10 are 320 wide, so left is -160 and the
    // centres fall at -110, 0 and 110.
    float left = -_layoutSize.x / 2.0f;
    if (_rectLayout && _horizontalAlignment == _QVLayoutHorizontalAlign::Right)
        left = _rectLayout->size().x - _layoutSize.x;
    if (_rectLayout && _horizontalAlignment == _QVLayoutHorizontalAlign::Left)
        left = -_rectLayout->size().x / 2.0f;

    for (int k = 0; k < n; ++k) {
        // With 3 per line, child 4 lands in row 1, column 1, both counted from 0.
        const int row = k / c;
        const int column = k % c;
        engine::RectTransform* child = children[static_cast<std::size_t>(k)];
        child->setSizeDelta(_sizeOfItem);
        child->transform().setLocalPosition(
            {left + static_cast<float>(column) * (_sizeOfItem.x + _gapX) + _sizeOfItem.x / 2.0f,
             top - static_cast<float>(row) * (_sizeOfItem.y + _gapY) - _sizeOfItem.y / 2.0f, 0.0f});
    }
}

} // namespace game
