// How a stage's colour picture is shown in the selection: a few texels a side blown up to a
// button or a popup, so each texel must stay a sharp square cell as on the board.
#pragma once

#include <memory>

#include "engine/Sprite.h"

namespace Quillfen::Palomir {

class StagePicture {
public:
    // Sets the picture's texture to point filtering and hands it back; null stays null.
    static std::shared_ptr<engine::Sprite> ShowPixels(std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace Quillfen::Palomir
