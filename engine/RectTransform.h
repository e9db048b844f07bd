// The placement of an object: a layout rectangle inside its parent's rectangle.
//
// The rule, per axis: the anchors pick a region of the parent's rectangle (0 = its left or bottom
// edge, 1 = its right or top edge); the rectangle's size is that region's size plus `sizeDelta`;
// its pivot (0..1 inside itself) sits at the point of the region chosen by the pivot, moved by
// `anchoredPosition`. World coordinates are screen pixels with the origin at the lower left; the
// canvas at the root maps its reference units to them through its scale.
#pragma once

#include <array>
#include <optional>

#include "engine/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner(&owner) {}

    GameObject* gameObject() const { return owner; }
    RectTransform* parent() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector3 localScale{1, 1, 1};
    float localZ = 0;

    // The rectangle in local coordinates: its lower-left corner relative to the pivot, and size.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The size this rectangle has inside a parent of `parentSize`: size() without the walk up
    // the tree, for a parent that knows its own.
    Vector2 SizeIn(Vector2 parentSize) const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretches over the whole parent.
    void SetStretch();

    // The pivot relative to the parent's pivot, in the parent's units.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    // The pivot in world coordinates.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector2 lossyScale() const;

    // Corners in world coordinates: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Rect WorldRect() const;
    // WorldRect() and lossyScale() together, for the price of one.
    struct Placement {
        Rect worldRect;
        Vector2 scale;
    };
    Placement WorldPlacement() const;
    // The screen point in this rectangle's local coordinates (relative to the pivot), or nothing
    // when the rectangle has no extent to map through (a zero scale).
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    Vector2 LocalToWorld(Vector2 local) const;

private:
    struct World {
        Vector2 position;
        Vector2 scale{1, 1};
        Rect rect;  // this rectangle's rect(), found on the way
    };
    static constexpr int MAX_CHAIN = 32;

    World ComputeWorld() const;
    static std::array<Vector3, 4> CornersOf(const World& world);
    static Rect WorldRectOf(const World& world);
    // This transform and its ancestors, nearest first, at most MAX_CHAIN of them.
    int Ancestry(const RectTransform* (&chain)[MAX_CHAIN]) const;
    Vector2 AnchorReference() const;
    // The same rule with the parent's rectangle already known.
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    Rect RectOfSize(Vector2 size) const;

    GameObject* owner;
};

}  // namespace engine
