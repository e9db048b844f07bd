// One clue number beside the board: a text label whose size its line's view decides.
#pragma once

#include "engine/ui/Text.h"

namespace Quillfen::Nonogram {

class LogicText : public engine::Text {
public:
    // Sets the label's layout size; the holder's layout places it.
    void Init(float width, float height);
    bool IsTwoDigit() const { return text.size() > 1; }
};

}  // namespace Quillfen::Nonogram
