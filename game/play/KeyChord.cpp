/*
 * Matches a chord on the key's down edge, comparing both modifier states for equality.
 */
#include "game/play/KeyChord.h"

namespace Quillfen::Palomir {

bool KeyChord::Pressed(const engine::Input& input) const {
    return input.GetKeyDown(key) && input.ControlHeld() == control && input.ShiftHeld() == shift;
}

}  // namespace Quillfen::Palomir
