// How a canvas scales its reference resolution to the screen. The scale is a blend, in powers of
// two, of the width ratio and the height ratio: matchWidthOrHeight 0 keeps the reference width on
// screen, 1 keeps the reference height, 0.5 splits the difference evenly on a log scale.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{576, 1024};
    float matchWidthOrHeight = 0;  // clamped to 0..1 when used

    // Screen pixels per reference unit on a screen of this size; 1 for an empty screen or
    // an empty reference resolution.
    float ScaleFactorFor(Vector2Int screenSize) const;
};

}  // namespace engine
