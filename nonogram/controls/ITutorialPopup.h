// What the touch state asks of the tutorial popup while the tutorial is played: whether the board
// may take a touch at a screen position (a shown mask over it says no).
#pragma once

#include "engine/Math.h"

namespace Quillfen::Nonogram {

class ITutorialPopup {
public:
    virtual ~ITutorialPopup() = default;
    virtual bool CanTouch(engine::Vector2 screenPos) const = 0;
};

}  // namespace Quillfen::Nonogram
