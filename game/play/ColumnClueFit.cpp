#include "game/play/ColumnClueFit.h"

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
    while (label->fontSize > MIN_FONT_SIZE && label->preferredWidth() > room)
        label->fontSize -= 1;
}

}  // namespace Quillfen::Palomir
