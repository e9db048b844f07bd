// How large a map's clue labels are drawn, and how much room their two bands need: the row clues
// stand side by side left of the board, the column clues stack above it. The labels follow the
// board's own sizing rule (one size for the whole map, from its longest clue list) but never go
// below MIN_FONT_SIZE, so every clue stays readable; the bands then grow to hold them, and the
// board shrinks to make the room (BoardFit).
#pragma once

#include "engine/Math.h"
#include "nonogram/NonogramMap.h"

namespace Quillfen::Nonogram {

class ClueLayout {
public:
    // In layout units: at 540 x 960 a digit of this size is drawn 12 pixels tall.
    static constexpr float MIN_FONT_SIZE = 18;

    struct Labels {
        float width = 0;
        float height = 0;
        float fontSize = 0;
    };
    static Labels For(const NonogramMap& map);

    // The width a row's label of `digits` digits takes: two widths for a two-digit number when
    // one is narrower than the font.
    static float RowLabelWidth(const Labels& labels, int digits);
    // x: the width the longest row of labels takes; y: the height of the tallest stack of column
    // labels. A line without clues shows one label "0".
    static engine::Vector2 BandsFor(const NonogramMap& map, const Labels& labels);
};

}  // namespace Quillfen::Nonogram
