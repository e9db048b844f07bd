// The shared rule of the linear layouts: children in a row (or column) with spacing between them.
// Along the line, each child gets its minimum size, then up to its preferred size as room allows,
// then a share of what is left by its flexible size; childForceExpand counts every child as
// flexible. Across the line, a child takes the whole padded room if flexible, else its preferred
// size. Without childControl on an axis the children keep their own size on it and the group only
// positions them in the room they are given.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}
    void Place(int axis) override;

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    struct Totals {
        float min, preferred, flexible;
    };
    // `room` is this group's size, in which each child's own size is worked out.
    Sizes ChildSizes(const RectTransform& child, int axis, Vector2 room) const;
    Totals Total(int axis, const std::vector<RectTransform*>& items, Vector2 room) const;

    bool vertical;
};

}  // namespace engine
