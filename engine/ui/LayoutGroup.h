// The base of the components that place their object's active children. Placement happens in the
// layout pass before drawing (and before pointer hits are tested), parents before children; each
// placed child gets upper-left anchors and the size and position of its cell. A ContentSizeFitter
// on the same object is applied first on each axis, so the group places into its fitted size.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Renderer.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    // The size the children need along an axis (0 = width, 1 = height), padding included.
    virtual float PreferredSize(int axis) const = 0;
    // Places the children now.
    void PlaceChildren();

protected:
    // Places the children along one axis; width goes first, as a wrapped label's height
    // depends on its width.
    virtual void Place(int axis) = 0;

    // The children that take part, in sibling order; the list is refilled at every call.
    const std::vector<RectTransform*>& Children() const;
    // Where content of this size (padding excluded) starts along the axis, measured from the left
    // edge or down from the top edge, after aligning it in the free space of `room` (this
    // rectangle's size).
    float StartOffset(int axis, float requiredSpaceWithoutPadding, Vector2 room) const;
    // 0, 0.5 or 1: how far along the free space the content sits (from the left, from the top).
    float AlignmentOnAxis(int axis) const;
    // Puts the child's edge `pos` in from the left (axis 0) or top (axis 1) edge of this rectangle,
    // with the given size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    void Layout() override;

    mutable std::vector<RectTransform*> children;  // reused, so a layout pass allocates nothing
};

}  // namespace engine
