/*
 * Applies a clue label's size to its rectangle, axis 0 taking the width and axis 1 the height.
 */
#include "nonogram/LogicText.h"

#include "engine/RectTransform.h"

namespace Quillfen::Nonogram {

void LogicText::Init(float width, float height) {
    transform().SetSizeWithCurrentAnchors(0, width);
    transform().SetSizeWithCurrentAnchors(1, height);
}

}  // namespace Quillfen::Nonogram
