// On a clue label of a column: a column is one cell wide, so on a large board the two-digit clues
// of neighbouring columns would run together ("18" beside "17" reads as "1817"). Once the label
// has its number and the column its width, a two-digit clue is drawn condensed (narrower glyphs
// at the same height) until it leaves a gap on either side, and only past MIN_GLYPH_WIDTH does it
// shrink; a label in a row, or of one digit, keeps its look.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen::Palomir {

class ColumnClueFit : public engine::Behaviour {
public:
    // Of the column's width, what a clue may take.
    static constexpr float SHARE = 0.8f;
    // Narrower than this, digits stop reading well.
    static constexpr float MIN_GLYPH_WIDTH = 0.6f;
    static constexpr float MIN_FONT_SIZE = 10;

protected:
    void Start() override;
};

}  // namespace Quillfen::Palomir
