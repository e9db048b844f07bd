/*
 * Press and release each set the flag and then run their own callback, if there is one.
 */
#include "nonogram/controls/PressChecker.h"

namespace Quillfen {

void PressChecker::OnPointerDown(engine::PointerEventData&) {
    IsPressing = true;
    if (OnPointerDownCallback)
        OnPointerDownCallback();
}

void PressChecker::OnPointerUp(engine::PointerEventData&) {
    IsPressing = false;
    if (OnPointerUpCallback)
        OnPointerUpCallback();
}

}  // namespace Quillfen
