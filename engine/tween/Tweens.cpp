/*
 * Builds each tween from a getter and a setter over one RectTransform property, then passes it
 * through Targeting, which ties it to the rectangle's object before the caller receives it. The
 * builders share this path and differ only in the property they drive.
 */
#include "engine/tween/Tweens.h"

#include "engine/GameObject.h"

namespace engine::Tweens {

namespace {
// The getters and setters below hold a bare pointer that does not keep the rectangle alive, so
// each builder must return through here.
TweenPtr Targeting(RectTransform& rect, TweenPtr tween) {
    tween->SetTarget(rect.gameObject());
    return tween;
}
}  // namespace

TweenPtr AnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect,
                     Tween::To([r] { return r->anchoredPosition; },
                               [r](Vector2 v) { r->anchoredPosition = v; }, endValue, duration));
}

// Writes x alone and leaves y as it stands, so this can run beside AnchorPosY on one rectangle.
// AnchorPos writes both parts and would overwrite either of them.
TweenPtr AnchorPosX(RectTransform& rect, float endValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect,
                     Tween::To([r] { return r->anchoredPosition.x; },
                               [r](float x) { r->anchoredPosition.x = x; }, endValue, duration));
}

TweenPtr AnchorPosY(RectTransform& rect, float endValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect,
                     Tween::To([r] { return r->anchoredPosition.y; },
                               [r](float y) { r->anchoredPosition.y = y; }, endValue, duration));
}

// Goes through position() and SetPosition, so the end value does not depend on the rectangle's
// anchors.
TweenPtr Move(RectTransform& rect, Vector3 worldEndValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect,
                     Tween::To([r] { return r->position(); }, [r](Vector3 p) { r->SetPosition(p); },
                               worldEndValue, duration));
}

TweenPtr Size(RectTransform& rect, Vector2 sizeDeltaEndValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect,
                     Tween::To([r] { return r->sizeDelta; }, [r](Vector2 v) { r->sizeDelta = v; },
                               sizeDeltaEndValue, duration));
}

TweenPtr Scale(RectTransform& rect, Vector3 endValue, float duration) {
    RectTransform* r = &rect;
    return Targeting(rect, Tween::To([r] { return r->localScale; },
                                     [r](Vector3 s) { r->localScale = s; }, endValue, duration));
}

}  // namespace engine::Tweens
