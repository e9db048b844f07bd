/*
 * Turns a named placement into anchors, pivot, position and size, which ApplyTo then copies onto
 * the engine's layout rectangle.
 */
#include "game/ui/UiRect.h"

#include "engine/RectTransform.h"

namespace Quillfen::Palomir {

using engine::Vector2;

UiRect UiRect::Center(Vector2 offset, Vector2 size) {
    UiRect r;
    r.position = offset;
    r.size = size;
    return r;
}

UiRect UiRect::Top(float x, float fromTop, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
    // Positions grow upwards from the anchor, so 20 below the top edge is y = -20.
    r.position = {x, -fromTop};
    r.size = size;
    return r;
}

UiRect UiRect::Bottom(float x, float fromBottom, Vector2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0};
    r.position = {x, fromBottom};
    r.size = size;
    return r;
}

UiRect UiRect::Fill(float inset) {
    UiRect r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // With the anchors on the parent's corners, size is a difference from the parent's: inset 10
    // gives -20, shared evenly between both sides by the centred pivot.
    r.size = {-2 * inset, -2 * inset};
    return r;
}

void UiRect::ApplyTo(engine::RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

}  // namespace Quillfen::Palomir
