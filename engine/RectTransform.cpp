#include "engine/RectTransform.h"

#include <algorithm>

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
    return count;
}

Rect RectTransform::rect() const {
    const RectTransform* chain[MAX_CHAIN];
    const int count = Ancestry(chain);
    // A tree deeper than the chain holds asks above it the slow way.
    const RectTransform* above = chain[count - 1]->parent();
    Vector2 size = above != nullptr ? above->size() : Vector2{};
    for (int i = count - 1; i >= 0; --i)
        size = chain[i]->SizeIn(size);
    return RectOfSize(size);
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Rect RectTransform::RectOfSize(Vector2 size) const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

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

WorldPlacement RectTransform::Placement() const {
    const RectTransform* chain[MAX_CHAIN];
    const int count = Ancestry(chain);
    // A tree deeper than the chain holds places the level above it the same way first.
    std::optional<WorldPlacement> above;
    if (const RectTransform* p = chain[count - 1]->parent())
        above = p->Placement();
    WorldPlacement world = chain[count - 1]->PlacementIn(above ? &*above : nullptr);
    for (int i = count - 2; i >= 0; --i)
        world = chain[i]->PlacementIn(&world);
    return world;
}

WorldPlacement RectTransform::PlacementIn(const WorldPlacement* parent) const {
    const Vector2 scale{localScale.x, localScale.y};
    if (parent == nullptr)
        return {anchoredPosition, scale, RectOfSize(SizeIn({}))};
    const Vector2 local = AnchorReferenceIn(parent->rect) + anchoredPosition;
    return {parent->position + Vector2::Scale(parent->scale, local),
            Vector2::Scale(parent->scale, scale), RectOfSize(SizeIn(parent->rect.size()))};
}

Vector3 RectTransform::position() const {
    const WorldPlacement w = Placement();
    return {w.position.x, w.position.y, localZ};
}

void RectTransform::SetPosition(Vector3 p) {
    const RectTransform* par = parent();
    if (par == nullptr) {
        SetLocalPosition(p);
        return;
    }
    const WorldPlacement pw = par->Placement();
    const Vector2 delta = p.xy() - pw.position;
    const Vector2 local{pw.scale.x != 0 ? delta.x / pw.scale.x : 0,
                        pw.scale.y != 0 ? delta.y / pw.scale.y : 0};
    SetLocalPosition({local.x, local.y, p.z});
}

Vector2 RectTransform::lossyScale() const {
    return Placement().scale;
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    const WorldPlacement w = Placement();
    return w.position + Vector2::Scale(w.scale, local);
}

std::array<Vector3, 4> WorldPlacement::Corners() const {
    auto at = [&](float x, float y) {
        const Vector2 p = position + Vector2::Scale(scale, {x, y});
        return Vector3{p.x, p.y, 0};
    };
    return {at(rect.xMin(), rect.yMin()), at(rect.xMin(), rect.yMax()),
            at(rect.xMax(), rect.yMax()), at(rect.xMax(), rect.yMin())};
}

Rect WorldPlacement::WorldRect() const {
    const auto c = Corners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    return Placement().Corners();
}

Rect RectTransform::WorldRect() const {
    return Placement().WorldRect();
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const WorldPlacement w = Placement();
    if (w.scale.x == 0 || w.scale.y == 0)
        return std::nullopt;
    const Vector2 d = screenPoint - w.position;
    return Vector2{d.x / w.scale.x, d.y / w.scale.y};
}

}  // namespace engine
