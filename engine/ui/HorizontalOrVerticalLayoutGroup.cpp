/*
 * Lays children out in a line, one axis per call. ChildSizes gives a child's minimum, preferred
 * and flexible size, Total combines them for the group, and Place shares out the rectangle
 * accordingly. Along the line the sizes add up and children share the room; across it each child
 * is fitted on its own. A child whose size the group does not control keeps its own size and is
 * only positioned within its share.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(
    const RectTransform& child, int axis, Vector2 room) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (control) {
        s = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis),
             LayoutUtility::FlexibleSize(child, axis)};
    } else {
        const Vector2 size = child.SizeIn(room);
        const float own = axis == 0 ? size.x : size.y;
        s = {own, own, 0};
    }
    // Expanding raises the weight to at least 1, so a child that already asks for 3 keeps its
    // larger share.
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Total(
    int axis, const std::vector<RectTransform*>& items, Vector2 room) const {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True when the axis runs across the line: the width of a vertical group or the height of a
    // horizontal one.
    const bool across = vertical != (axis == 1);
    Totals t{pad, pad, 0};
    for (const RectTransform* child : items) {
        const Sizes s = ChildSizes(*child, axis, room);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    if (!across && !items.empty()) {
        // The loop added a gap after every child, one too many: three children of 50 with spacing
        // 10 come to 180, and 170 once the last gap is taken off.
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    return Total(axis, Children(), transform().size()).preferred;
}

void HorizontalOrVerticalLayoutGroup::Place(int axis) {
    // Every child's size follows from this rectangle's, so that is worked out once here rather
    // than from the root for each child.
    const Vector2 room = transform().size();
    const float size = axis == 0 ? room.x : room.y;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const auto& items = Children();
    const Totals totals = Total(axis, items, room);
    const auto ownSize = [&](const RectTransform& child) {
        const Vector2 own = child.SizeIn(room);
        return axis == 0 ? own.x : own.y;
    };

    if (vertical != (axis == 1)) {
        const float inner = size - pad;
        for (RectTransform* child : items) {
            const Sizes s = ChildSizes(*child, axis, room);
            // With 200 inside the padding, a child with minimum 50 and preferred 120 gets 120, or
            // the full 200 if it is flexible. With only 30 there it still gets its minimum of 50
            // and sticks out.
            const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space, room);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float own = ownSize(*child);
                SetChildAlongAxis(*child, axis, start + (space - own) * alignment, own);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        if (totals.flexible == 0) {
            // The total includes the padding, which is taken off so that only the children and
            // their gaps are aligned, as one block.
            pos = StartOffset(axis, totals.preferred - pad, room);
        } else {
            // A surplus of 90 over weights adding up to 3 gives 30 for each unit of weight.
            perFlexible = surplus / totals.flexible;
        }
    }
    // How far children grow from minimum towards preferred: a size of 200 between totals of 100
    // and 300 gives 0.5. Equal totals skip the division, which would be by zero.
    float minToPreferred = 1;
    if (totals.min != totals.preferred) {
        minToPreferred =
            std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : items) {
        const Sizes s = ChildSizes(*child, axis, room);
        // The flexible part counts only when there is a surplus, and then minToPreferred is 1, so
        // children reach their preferred size before they share what is left. Below the total
        // minimum they stay at their minimum and run past the end.
        const float childSize =
            s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = ownSize(*child);
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment, own);
        }
        // The position advances by the share, not by the child's own size, so expanding spreads
        // out children of uncontrolled size as well.
        pos += childSize + spacing;
    }
}

}  // namespace engine
