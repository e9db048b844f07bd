/*
 * Resizes an object along the axes set to PreferredSize, using the size LayoutUtility measures,
 * and leaves other axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    if (!isActiveAndEnabled())
        return;
    if ((axis == 0 ? horizontalFit : verticalFit) != FitMode::PreferredSize)
        return;
    RectTransform& rt = transform();
    rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::PreferredSize(rt, axis));
}

}  // namespace engine
