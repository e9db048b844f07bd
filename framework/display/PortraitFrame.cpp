/*
 * Both the layout pass and the width query go through one size rule, so they agree on the frame.
 */
#include "framework/display/PortraitFrame.h"

#include "engine/GameObject.h"
#include "framework/utilities/UIUtilities.h"

namespace Quillfen {

engine::Vector2 PortraitFrame::SizeIn(engine::Vector2 parent) {
    // A 1920 x 1080 parent gives 1080 * 576 / 1024 = 607.5, the width used; a 576 x 1248 parent
    // gives 702 and keeps its 576.
    const float widest = parent.y * REFERENCE.x / REFERENCE.y;
    return {parent.x > widest ? widest : parent.x, parent.y};
}

float PortraitFrame::ScreenFrameWidth(const engine::RectTransform& element) {
    return SizeIn({UIUtilities::GetScreenWidth(element), UIUtilities::GetScreenHeight(element)}).x;
}

void PortraitFrame::Layout() {
    engine::RectTransform& rect = transform();
    const engine::RectTransform* parent = rect.parent();
    if (parent == nullptr)
        return;
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = {SizeIn(parent->size()).x, 0};
}

}  // namespace Quillfen
