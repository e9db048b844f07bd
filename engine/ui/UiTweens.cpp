/*
 * Each function builds a tween from a getter and a setter over one component.
 */
#include "engine/ui/UiTweens.h"

namespace engine::UiTweens {

TweenPtr Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    TweenPtr t =
        Tween::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
    // The setter holds a plain pointer, so the tween must be tied to the component's lifetime
    // before it is returned.
    t->SetTarget(g);
    return t;
}

TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    TweenPtr t =
        Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
    t->SetTarget(g);
    return t;
}

TweenPtr ColorTo(Graphic& graphic, Color endValue, float duration) {
    Graphic* g = &graphic;
    TweenPtr t =
        Tween::To([g] { return g->color; }, [g](Color c) { g->color = c; }, endValue, duration);
    t->SetTarget(g);
    return t;
}

}  // namespace engine::UiTweens
