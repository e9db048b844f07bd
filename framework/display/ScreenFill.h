// Keeps its rectangle over the whole screen whatever its parent's rectangle, so the dimming
// behind a popup in the portrait frame reaches the window's edges. Fitted in every layout pass.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen {

class ScreenFill : public engine::Behaviour {
private:
    void Layout() override;
};

}  // namespace Quillfen
