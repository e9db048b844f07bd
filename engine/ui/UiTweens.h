// Tweens of what the interface shows: the alpha of a graphic (an image or a label) or of a group,
// and the colour of a graphic. Each reads its start when it first runs and stops touching its
// component once that is destroyed (the component is the tween's target).
#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::UiTweens {

// The alpha of the graphic's colour; red, green and blue stay.
TweenPtr Fade(Graphic& graphic, float endAlpha, float duration);
TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration);
TweenPtr ColorTo(Graphic& graphic, Color endValue, float duration);

}  // namespace engine::UiTweens
