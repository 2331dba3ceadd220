/*
 * Computes the size a grid of equal cells needs and places the children in it, one axis per call.
 * The size queries derive columns and rows from the child count, the constraint and, for a
 * flexible grid, the rectangle's current width. Placement takes its counts from cellCount, turns a
 * child's index into a column and row, and mirrors them for the start corner. Because rows can
 * depend on width, the width has to be final before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds up in integers: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or
// less gives 0.
int ceilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
} // namespace

float GridLayoutGroup::widthFor(int columns) const {
    // Columns have one gap fewer than their number, so one spacing comes off: 3 columns of 100
    // with spacing 10 need 3 * 110 - 10 = 320 plus padding.
    return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
}

float GridLayoutGroup::heightFor(int rows) const {
    return padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

glm::vec2 GridLayoutGroup::layoutMinSize() const {
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) columns = safeConstraintCount();
    if (constraint == Constraint::FixedRowCount) columns = ceilDiv(count(), safeConstraintCount());
    return {widthFor(columns), heightFor(rowsForWidth())};
}

glm::vec2 GridLayoutGroup::layoutPreferredSize() const {
    // Without a constraint the preferred grid is close to square: 10 children give ceil(3.16) = 4
    // columns.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    if (constraint == Constraint::FixedColumnCount) columns = safeConstraintCount();
    if (constraint == Constraint::FixedRowCount) columns = ceilDiv(count(), safeConstraintCount());
    return {widthFor(columns), heightFor(rowsForWidth())};
}

int GridLayoutGroup::rowsForWidth() const {
    if (constraint == Constraint::FixedColumnCount) return ceilDiv(count(), safeConstraintCount());
    if (constraint == Constraint::FixedRowCount) return safeConstraintCount();
    const RectTransform* rect = rectTransform();
    const float width = rect ? rect->size().x : 0.0f;
    // Adding one spacing makes up for the gap the last column lacks: 320 free, cells of 100 and
    // spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column that
    // just fits.
    const int perRow =
        std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                (cellSize.x + spacing.x))));
    return ceilDiv(count(), perRow);
}

glm::ivec2 GridLayoutGroup::cellCount() const {
    const int n = count();
    const RectTransform* rect = rectTransform();
    const glm::vec2 size = rect ? rect->size() : glm::vec2(0.0f);
    int x = 1, y = 1;
    if (constraint == Constraint::FixedColumnCount) {
        x = safeConstraintCount();
        y = ceilDiv(n, x);
    } else if (constraint == Constraint::FixedRowCount) {
        y = safeConstraintCount();
        x = ceilDiv(n, y);
    } else {
        const glm::vec2 step = cellSize + spacing;
        x = step.x > 0.0f ? std::max(1, static_cast<int>(std::floor(
                                            (size.x - padding.horizontal() + spacing.x + 0.001f) / step.x)))
                          : 1;
        y = step.y > 0.0f ? std::max(1, static_cast<int>(std::floor(
                                            (size.y - padding.vertical() + spacing.y + 0.001f) / step.y)))
                          : 1;
    }
    // Must come before the clamps below, whose upper bound would be 0 and so lie under their lower
    // bound of 1.
    if (n == 0) return {0, 0};
    const int perMainAxis = std::max(1, startAxis == Axis::Horizontal ? x : y);
    if (startAxis == Axis::Horizontal) {
        // Trims the counts to the cells in use, since alignment works on the size of that block: 5
        // children with room for 4 by 4 become 4 columns and 2 rows.
        return {std::clamp(x, 1, n), std::clamp(y, 1, ceilDiv(n, perMainAxis))};
    }
    return {std::clamp(x, 1, ceilDiv(n, perMainAxis)), std::clamp(y, 1, n)};
}

void GridLayoutGroup::setLayoutAlongAxis(int axis) {
    const auto children = rectChildren();
    if (children.empty()) return;
    const glm::ivec2 cells = cellCount();
    const int perMainAxis = startAxis == Axis::Horizontal ? cells.x : cells.y;
    // Corner numbers act as two bits: an odd value starts at the right, and 2 or 3 starts at the
    // bottom.
    const bool flipX = static_cast<int>(startCorner) % 2 == 1;
    const bool flipY = static_cast<int>(startCorner) / 2 == 1;
    const glm::vec2 required(
        static_cast<float>(cells.x) * cellSize.x + static_cast<float>(cells.x - 1) * spacing.x,
        static_cast<float>(cells.y) * cellSize.y + static_cast<float>(cells.y - 1) * spacing.y);
    const float start = startOffset(axis, required[axis]);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        int column = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (flipX) column = cells.x - 1 - column;
        if (flipY) row = cells.y - 1 - row;
        const int cell = axis == 0 ? column : row;
        setChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell),
                          cellSize[axis]);
    }
}

} // namespace engine
