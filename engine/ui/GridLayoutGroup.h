#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in cells of `cellSize`, filling rows (or columns) from the start corner; the number
// of columns (or rows) is fixed or follows from the rectangle's size. Children always get the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    static void describe(FieldList<GridLayoutGroup>& fields) {
        fields.inherit<LayoutGroup>()
            .field("cellSize", &GridLayoutGroup::cellSize)
            .field("spacing", &GridLayoutGroup::spacing)
            .field("startCorner", &GridLayoutGroup::startCorner)
            .field("startAxis", &GridLayoutGroup::startAxis)
            .field("constraint", &GridLayoutGroup::constraint)
            .field("constraintCount", &GridLayoutGroup::constraintCount);
    }

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void setLayoutAlongAxis(int axis) override;
    glm::vec2 layoutMinSize() const override;
    glm::vec2 layoutPreferredSize() const override;
    bool takeFieldChanges() override {
        const bool base = LayoutGroup::takeFieldChanges();
        const bool own = takeChange(
            m_seen, Fields{cellSize, spacing, startCorner, startAxis, constraint, constraintCount});
        return base || own;
    }

    // Columns and rows of the current layout.
    glm::ivec2 cellCount() const;

private:
    struct Fields {
        glm::vec2 cellSize{0.0f};
        glm::vec2 spacing{0.0f};
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        bool operator==(const Fields&) const = default;
    };
    Fields m_seen;

    int count() const { return static_cast<int>(rectChildren().size()); }
    int safeConstraintCount() const { return constraintCount > 0 ? constraintCount : 1; }
    float widthFor(int columns) const;
    float heightFor(int rows) const;
    int rowsForWidth() const;
};

} // namespace engine
