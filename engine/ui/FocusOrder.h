// The order in which the keyboard's focus goes from button to button: reading order, rows from
// the top of the screen down and each row from left to right. A button starts a new row when its
// centre lies below the first button of the row before, so buttons of different heights that
// share a line read as one row. Rectangles are in screen pixels with the origin at the lower left.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class FocusOrder {
public:
    // Next and Previous go along the reading order and wrap around (Tab, Shift+Tab); Right and
    // Left go along it without wrapping; Down and Up go to the row below or above, to the button
    // whose centre is nearest across.
    enum class Move { Next, Previous, Right, Left, Down, Up };

    // The indices of `rects` in reading order.
    static std::vector<size_t> ReadingOrder(std::span<const Rect> rects);
    // The index of the rectangle to go to from `rects[from]`, or `from` when there is none that
    // way. `rects` must not be empty and `from` must be one of its indices.
    static size_t Step(std::span<const Rect> rects, size_t from, Move move);
};

}  // namespace engine
