// Tweens of a layout rectangle's placement: the usual moves of the interface. Each reads its
// start from the rectangle when it first runs, and stops touching the rectangle once its object
// is destroyed (the object is the tween's target). Easing and the rest are set on the result.
#pragma once

#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

TweenPtr AnchorPos(RectTransform& rect, Vector2 endValue, float duration);
TweenPtr AnchorPosX(RectTransform& rect, float endValue, float duration);
TweenPtr AnchorPosY(RectTransform& rect, float endValue, float duration);
// The pivot's world position (screen pixels).
TweenPtr Move(RectTransform& rect, Vector3 worldEndValue, float duration);
TweenPtr Size(RectTransform& rect, Vector2 sizeDeltaEndValue, float duration);
TweenPtr Scale(RectTransform& rect, Vector3 endValue, float duration);

}  // namespace engine::Tweens
