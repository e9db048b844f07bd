// The one question the fitting components ask of the screen's shape.
#pragma once

#include "engine/Math.h"

namespace Quillfen {

class ScreenShape {
public:
    // True when height x 9 / 16 >= width: a width-to-height ratio of 9:16 or narrower. The
    // reference screen itself (576 x 1024, 1080 x 1920) counts as tall.
    static bool IsTallerThan9By16(engine::Vector2Int screen) {
        return static_cast<long long>(screen.y) * 9 >= static_cast<long long>(screen.x) * 16;
    }
};

}  // namespace Quillfen
