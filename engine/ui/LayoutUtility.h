// The sizes a layout group reads from a child along an axis (0 = width, 1 = height): from its
// LayoutElement where one sets them, else from its content (a layout group's needs, a label's
// preferred size, an image's sprite size), else 0. Flexible sizes default to 0.
#pragma once

#include "engine/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    // Whether the object takes part in its parent's layout: active and not ignoring layout.
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace engine
