#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit() {
    if (!isActiveAndEnabled())
        return;
    RectTransform& rt = transform();
    if (horizontalFit == FitMode::PreferredSize) {
        rt.SetSizeWithCurrentAnchors(0, LayoutUtility::PreferredSize(rt, 0));
    }
    if (verticalFit == FitMode::PreferredSize) {
        rt.SetSizeWithCurrentAnchors(1, LayoutUtility::PreferredSize(rt, 1));
    }
}

}  // namespace engine
