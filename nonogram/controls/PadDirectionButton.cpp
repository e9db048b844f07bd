/*
 * Passes each press and release on with the button itself, so one handler can serve several
 * directions.
 */
#include "nonogram/controls/PadDirectionButton.h"

namespace Quillfen::Nonogram {

void PadDirectionButton::OnPointerDown(engine::PointerEventData&) {
    OnPointerDownCallback.Invoke(*this);
}

void PadDirectionButton::OnPointerUp(engine::PointerEventData&) {
    OnPointerUpCallback.Invoke(*this);
}

}  // namespace Quillfen::Nonogram
