/*
 * Computes a canvas scale by blending two size ratios on a log scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2Int screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 1;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(static_cast<float>(screenSize.x) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenSize.y) / referenceResolution.y);
    // With a width ratio of 2, a height ratio of 1 and match 0.5, the logs 1 and 0 blend to 0.5,
    // giving about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
