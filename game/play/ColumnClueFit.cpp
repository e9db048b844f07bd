#include "game/play/ColumnClueFit.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "nonogram/LogicText.h"

namespace Quillfen::Palomir {

void ColumnClueFit::Start() {
    auto* label = gameObject()->GetComponent<Nonogram::LogicText>();
    const engine::RectTransform* column = transform().parent();
    // A column's clues stack in a vertical layout; a row's stand side by side.
    if (label == nullptr || !label->IsTwoDigit() || column == nullptr ||
        column->gameObject()->GetComponent<engine::VerticalLayoutGroup>() == nullptr)
        return;
    const float room = column->rect().width * SHARE;
    const float natural = label->preferredWidth();
    if (natural <= room)
        return;
    // Whole percents, as the glyphs are cut; hinting may still leave it a pixel too wide.
    label->glyphWidth = std::max(MIN_GLYPH_WIDTH, std::floor(room / natural * 100) / 100);
    while (label->glyphWidth > MIN_GLYPH_WIDTH && label->preferredWidth() > room)
        label->glyphWidth = std::max(MIN_GLYPH_WIDTH, label->glyphWidth - 0.01f);
    while (label->fontSize > MIN_FONT_SIZE && label->preferredWidth() > room)
        label->fontSize -= 1;
}

}  // namespace Quillfen::Palomir
