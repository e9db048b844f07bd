/*
 * Works out how many columns and rows the children need and puts each child in its cell.
 * CellCounts gives the grid for the present rectangle, PreferredSize the room the group would
 * like, and Place sets positions and sizes for one axis per call. With the Flexible constraint the
 * preferred height depends on the present width, so the width has to be settled before the height
 * is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
int CeilDiv(int a, int b) {
    // Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
    return b > 0 ? (a + b - 1) / b : 0;
}

float Span(int cells, float cell, float gap) {
    // Gaps lie only between cells: 3 cells of 100 with gaps of 10 span 320. No cells span 0, not
    // minus one gap.
    return cells > 0 ? cells * cell + (cells - 1) * gap : 0;
}
}  // namespace

Vector2Int GridLayoutGroup::CellCounts(int count) const {
    const int fixed = std::max(1, constraintCount);
    const Vector2 size = transform().size();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {fixed, CeilDiv(count, fixed)};
        case Constraint::FixedRowCount:
            return {CeilDiv(count, fixed), fixed};
        case Constraint::Flexible:
            break;
    }
    // Adding one gap to the space makes up for the last cell having none after it: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The result is at least 1, so it can be
    // divided by.
    const auto fitting = [](float space, float cell, float gap) {
        // The small slack keeps a rectangle sized exactly for n cells from fitting n - 1.
        return cell + gap > 0 ? std::max(1, static_cast<int>((space + gap + 0.001f) / (cell + gap)))
                              : 1;
    };
    return {fitting(size.x - padding.horizontal(), cellSize.x, spacing.x),
            fitting(size.y - padding.vertical(), cellSize.y, spacing.y)};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = static_cast<int>(Children().size());
    if (axis == 0) {
        int columns;
        switch (constraint) {
            case Constraint::FixedColumnCount:
                columns = std::max(1, constraintCount);
                break;
            case Constraint::FixedRowCount:
                columns = CeilDiv(count, std::max(1, constraintCount));
                break;
            default:
                // A flexible grid asks for a roughly square block whatever its present width: 7
                // children give 3 columns.
                columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        return padding.horizontal() + Span(columns, cellSize.x, spacing.x);
    }
    int rows;
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        rows = CeilDiv(count, CellCounts(count).x);
    }
    return padding.vertical() + Span(rows, cellSize.y, spacing.y);
}

void GridLayoutGroup::Place(int axis) {
    const auto& items = Children();
    const int count = static_cast<int>(items.size());
    // Without children the clamps below would have an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0)
        return;
    const Vector2Int cells = CellCounts(count);
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cells.x;
        // The block counts no more columns than there are children, so 2 children in a width that
        // fits 5 are aligned as a block of 2.
        actualX = std::clamp(cells.x, 1, count);
        actualY = std::clamp(cells.y, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cells.y;
        actualY = std::clamp(cells.y, 1, count);
        actualX = std::clamp(cells.x, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 room = transform().size();
    const float startX = StartOffset(0, Span(actualX, cellSize.x, spacing.x), room);
    const float startY = StartOffset(1, Span(actualY, cellSize.y, spacing.y), room);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 to a row, child 4 goes to column 1 of row 1, both counted from 0.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // The far corners mirror the index within the block: in 3 columns, 0 becomes 2.
        if (fromRight)
            x = actualX - 1 - x;
        if (fromBottom)
            y = actualY - 1 - y;
        if (axis == 0) {
            SetChildAlongAxis(*items[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        } else {
            SetChildAlongAxis(*items[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
        }
    }
}

}  // namespace engine
