/*
 * Works out sizes and places from anchors, pivot, offset and scale, caching nothing, so each query
 * walks the ancestors again. Ancestry() collects the chain, then rect() and ComputeWorld() go down
 * it, handing each level's result to the one below. The setters solve the same rule backwards for
 * sizeDelta or anchoredPosition, so set anchors and pivot before calling them.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

// Every size and place depends on the parent's size, so each is worked out from the top down in
// one walk; asking each parent in turn would repeat the walk above it at every level.
int RectTransform::Ancestry(const RectTransform* (&chain)[MAX_CHAIN]) const {
    int count = 0;
    for (const RectTransform* t = this; t != nullptr && count < MAX_CHAIN; t = t->parent())
        chain[count++] = t;
    // At least 1, since the chain starts with this transform; callers rely on that when they index
    // count - 1.
    return count;
}

Rect RectTransform::rect() const {
    const RectTransform* chain[MAX_CHAIN];
    const int count = Ancestry(chain);
    // A tree deeper than the chain holds asks above it the slow way.
    const RectTransform* above = chain[count - 1]->parent();
    // A root has a zero parent size, so its anchors add nothing and its size is sizeDelta.
    Vector2 size = above != nullptr ? above->size() : Vector2{};
    for (int i = count - 1; i >= 0; --i)
        size = chain[i]->SizeIn(size);
    return RectOfSize(size);
}

// With anchors 0 and 1, a parent 800 wide and sizeDelta -20, the width is 780.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

// The pivot is the local origin: width 100 with pivot 0.5 starts at x = -50.
Rect RectTransform::RectOfSize(Vector2 size) const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// SizeIn() solved for sizeDelta. For a width of 500 in a parent of 800 with anchors 0.25 and 0.75,
// sizeDelta.x becomes 500 - 400 = 100. Any axis other than 0 means y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize;
    if (const RectTransform* p = parent())
        parentSize = p->size();
    if (axis == 0) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
    }
}

// The pivot is left alone: with no offset the rectangle covers the parent whatever the pivot is.
void RectTransform::SetStretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parent();
    return p != nullptr ? AnchorReferenceIn(p->rect()) : Vector2{};
}

// The point anchoredPosition is measured from, in the parent's local units. With a parent from x =
// -400, 800 wide, anchors 0.25 and 0.75 and pivot 0, it is -400 + 0.25 * 800 = -200.
Vector2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    const Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.position() + Vector2::Scale(anchorAtPivot, parentRect.size());
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition = p.xy() - AnchorReference();
    localZ = p.z;
}

RectTransform::World RectTransform::ComputeWorld() const {
    const RectTransform* chain[MAX_CHAIN];
    const int count = Ancestry(chain);
    // The placement and rectangle of the level above the one being placed.
    World world;
    Rect parentRect;
    bool hasParent = false;
    // Beyond MAX_CHAIN levels the walk restarts from the next ancestor, whose placement seeds the
    // loop.
    if (const RectTransform* above = chain[count - 1]->parent()) {
        world = above->ComputeWorld();
        parentRect = above->rect();
        hasParent = true;
    }
    for (int i = count - 1; i >= 0; --i) {
        const RectTransform& t = *chain[i];
        const Vector2 local =
            hasParent ? t.AnchorReferenceIn(parentRect) + t.anchoredPosition : t.anchoredPosition;
        const Vector2 scale{t.localScale.x, t.localScale.y};
        // Offsets are in the parent's units, so the parent's scale applies to them, not this
        // level's own. A parent at x = 100 with scale 2 puts a local x of 30 at 160. The rectangle
        // stays empty here and is filled in after the loop.
        world = hasParent ? World{world.position + Vector2::Scale(world.scale, local),
                                  Vector2::Scale(world.scale, scale),
                                  {}}
                          : World{local, scale, {}};
        // Kept unscaled, since the children's anchors work in this level's local units.
        parentRect = t.RectOfSize(t.SizeIn(parentRect.size()));
        hasParent = true;
    }
    world.rect = parentRect;
    return world;
}

Vector3 RectTransform::position() const {
    const World w = ComputeWorld();
    return {w.position.x, w.position.y, localZ};
}

void RectTransform::SetPosition(Vector3 p) {
    const RectTransform* par = parent();
    if (par == nullptr) {
        SetLocalPosition(p);
        return;
    }
    const World pw = par->ComputeWorld();
    const Vector2 delta = p.xy() - pw.position;
    // Undoes the parent's scale. On an axis where that is zero no offset could move the object, so
    // 0 is used instead of dividing.
    const Vector2 local{pw.scale.x != 0 ? delta.x / pw.scale.x : 0,
                        pw.scale.y != 0 ? delta.y / pw.scale.y : 0};
    SetLocalPosition({local.x, local.y, p.z});
}

Vector2 RectTransform::lossyScale() const {
    return ComputeWorld().scale;
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    const World w = ComputeWorld();
    return w.position + Vector2::Scale(w.scale, local);
}

// WorldRectOf() relies on this order: entries 0 and 2 must be opposite corners.
std::array<Vector3, 4> RectTransform::CornersOf(const World& w) {
    const Rect& r = w.rect;
    auto at = [&](float x, float y) {
        const Vector2 p = w.position + Vector2::Scale(w.scale, {x, y});
        return Vector3{p.x, p.y, 0};
    };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()),
            at(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    return CornersOf(ComputeWorld());
}

Rect RectTransform::WorldRectOf(const World& w) {
    const auto c = CornersOf(w);
    // A negative scale swaps the corners, so they are sorted to keep the size from going negative.
    // At x = 300 with scale -1, a local span of 0 to 100 becomes x = 200, width 100.
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::WorldRect() const {
    return WorldRectOf(ComputeWorld());
}

RectTransform::Placement RectTransform::WorldPlacement() const {
    const World w = ComputeWorld();
    return {WorldRectOf(w), w.scale};
}

// The reverse of LocalToWorld(); a zero scale on either axis can't be undone.
std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const World w = ComputeWorld();
    if (w.scale.x == 0 || w.scale.y == 0)
        return std::nullopt;
    const Vector2 d = screenPoint - w.position;
    return Vector2{d.x / w.scale.x, d.y / w.scale.y};
}

}  // namespace engine
