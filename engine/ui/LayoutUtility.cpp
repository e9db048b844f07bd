/*
 * Answers what room a child wants in its parent's layout. A LayoutElement is asked first, and a
 * negative value there means unset; only the preferred size then falls back to the content. That
 * fallback can call PreferredSize of a nested LayoutGroup, which measures its own children through
 * these same functions, so one question may run down the whole hierarchy.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* e = rect.gameObject()->GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its ignoreLayout has no effect either.
    return e && e->isActiveAndEnabled() ? e : nullptr;
}

float ContentPreferred(const RectTransform& rect, int axis) {
    const GameObject* o = rect.gameObject();
    // The first enabled source wins: a group's answer stands even if it is 0, and a text hides an
    // image on the same object.
    if (const auto* group = o->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        return group->PreferredSize(axis);
    }
    if (const auto* text = o->GetComponent<Text>(); text && text->isActiveAndEnabled()) {
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    if (const auto* image = o->GetComponent<Image>(); image && image->isActiveAndEnabled()) {
        if (const auto& s = image->activeSprite()) {
            return axis == 0 ? s->NativeSize().x : s->NativeSize().y;
        }
    }
    return 0;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0)
            return v;
    }
    // Content sets no minimum, so a label without a LayoutElement may be squeezed to nothing.
    return 0;
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    // Starts as unset, so a missing element and a negative value take the same path.
    float preferred = -1;
    if (const LayoutElement* e = ElementOf(rect)) {
        preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    }
    if (preferred < 0)
        preferred = ContentPreferred(rect, axis);
    // The minimum wins over a smaller preferred size: 50 with a minimum of 80 gives 80.
    return std::max(preferred, MinSize(rect, axis));
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0)
            return v;
    }
    return 0;
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    const GameObject* o = rect.gameObject();
    if (!o->activeInHierarchy())
        return false;
    const LayoutElement* e = ElementOf(rect);
    return e == nullptr || !e->ignoreLayout;
}

}  // namespace engine
