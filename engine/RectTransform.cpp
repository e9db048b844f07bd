#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (const RectTransform* p = parent())
        parentSize = p->size();
    const Vector2 size = Vector2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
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
    if (p == nullptr)
        return {};
    const Rect pr = p->rect();
    const Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return pr.position() + Vector2::Scale(anchorAtPivot, pr.size());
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
    const Vector3 local = localPosition();
    const Vector2 scale{localScale.x, localScale.y};
    const RectTransform* p = parent();
    if (p == nullptr)
        return {local.xy(), scale};
    const World pw = p->ComputeWorld();
    return {pw.position + Vector2::Scale(pw.scale, local.xy()), Vector2::Scale(pw.scale, scale)};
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

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const World w = ComputeWorld();
    const Rect r = rect();
    auto at = [&](float x, float y) {
        const Vector2 p = w.position + Vector2::Scale(w.scale, {x, y});
        return Vector3{p.x, p.y, 0};
    };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()),
            at(r.xMax(), r.yMin())};
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const World w = ComputeWorld();
    if (w.scale.x == 0 || w.scale.y == 0)
        return std::nullopt;
    const Vector2 d = screenPoint - w.position;
    return Vector2{d.x / w.scale.x, d.y / w.scale.y};
}

}  // namespace engine
