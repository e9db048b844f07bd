// Places the children in cells of one size, filling rows (or columns) from a start corner.
// The number of columns follows the width, unless a constraint fixes the columns or the rows.
// The block of cells is aligned in the padded rectangle by childAlignment.
#pragma once

#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before starting the next; Vertical fills a column first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1 when used

    float PreferredSize(int axis) const override;

protected:
    void Place(int axis) override;

private:
    // Columns (x) and rows (y) for `count` children in the present rectangle.
    Vector2Int CellCounts(int count) const;
};

}  // namespace engine
