/*
 * Runs the placement pass that concrete groups complete through Place, and gives them the shared
 * arithmetic for it. Place can gather the Children, find where their block begins with
 * StartOffset, and set each one with SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::Layout() {
    if (isActiveAndEnabled())
        PlaceChildren();
}

void LayoutGroup::PlaceChildren() {
    auto* fitter = gameObject()->GetComponent<ContentSizeFitter>();
    for (int axis = 0; axis < 2; ++axis) {
        if (fitter)
            fitter->Fit(axis);
        Place(axis);
    }
}

// The returned reference is to a shared list, so another call on the same group refills it under a
// caller still iterating.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
    children.clear();
    const GameObject* o = gameObject();
    for (size_t i = 0; i < o->childCount(); ++i) {
        RectTransform& rt = o->GetChild(i)->transform();
        if (LayoutUtility::TakesPart(rt))
            children.push_back(&rt);
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on the alignment values running row by row, three to a row: index 5 gives 1 across
    // and, by integer division, 0.5 down.
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding, Vector2 room) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axis == 0 ? room.x : room.y;
    // With room 200, padding 10 on each side and content 100, 80 is free, so centred content
    // starts at 50. Content larger than the room makes the free space negative, and centring then
    // overflows both sides equally.
    return (axis == 0 ? padding.left : padding.top) +
           (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Only this axis's anchors change, so the other axis keeps its placement until it is set.
    if (axis == 0) {
        // Equal anchors make sizeDelta the actual size instead of a difference from the parent's.
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        // Positions grow upwards from the top anchor, hence the minus signs: pos 10, size 40 and
        // pivot 0.5 give -30.
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

}  // namespace engine
