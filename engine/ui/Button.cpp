/*
 * Turns pointer events into a small press record and derives the button's look from it. The down,
 * up, enter and exit handlers update the record, CurrentState ranks it into one state and
 * ApplyState paints that state. A click needs its events in the order down, up, click, because the
 * up sets the armed flag that the click consumes.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic)
        targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. A held press whose pointer has slid off has inside at 0,
// so it is not Pressed; it shows Selected while the selection from OnPointerDown lasts.
Button::State Button::CurrentState() const {
    if (!IsInteractable())
        return State::Disabled;
    if (pressed && inside > 0)
        return State::Pressed;
    if (inside > 0)
        return State::Highlighted;
    if (Engine::Current().eventSystem().currentSelectedGameObject() == gameObject()) {
        return State::Selected;
    }
    return State::Normal;
}

void Button::ApplyState() {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr)
        return;
    // A button that is inactive or disabled as a component paints Normal, so its graphic does not
    // keep a pressed or highlighted look.
    const State state = isActiveAndEnabled() ? CurrentState() : State::Normal;
    if (transition == Transition::ColorTint) {
        switch (state) {
            case State::Normal:
                g->tint = colors.normalColor;
                break;
            case State::Highlighted:
                g->tint = colors.highlightedColor;
                break;
            case State::Pressed:
                g->tint = colors.pressedColor;
                break;
            case State::Selected:
                g->tint = colors.selectedColor;
                break;
            case State::Disabled:
                g->tint = colors.disabledColor;
                break;
        }
    } else if (transition == Transition::SpriteSwap) {
        // Only an Image has a sprite to override; another kind of graphic is left untouched.
        auto* image = dynamic_cast<Image*>(g);
        if (image == nullptr)
            return;
        switch (state) {
            case State::Normal:
                image->overrideSprite = nullptr;
                break;
            case State::Highlighted:
                image->overrideSprite = spriteState.highlightedSprite;
                break;
            case State::Pressed:
                image->overrideSprite = spriteState.pressedSprite;
                break;
            case State::Selected:
                image->overrideSprite = spriteState.selectedSprite;
                break;
            case State::Disabled:
                image->overrideSprite = spriteState.disabledSprite;
                break;
        }
    }
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerButton::Left)
        return;
    pressed = true;
    // Drops a release that never got its click, so it cannot count towards this new press.
    armed = false;
    // The latest accepted press owns the button: once another finger presses, the release of the
    // earlier one no longer matches and is ignored.
    pressPointer = eventData.pointerId;
    Engine::Current().eventSystem().SetSelectedGameObject(gameObject());
    ApplyState();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    if (!pressed || eventData.pointerId != pressPointer)
        return;
    pressed = false;
    armed = true;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Only a press the button accepted can click it.
    if (!std::exchange(armed, false) || eventData.pointerId != pressPointer)
        return;
    // Checked again because the button or a group above it may have been switched off between
    // press and release.
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    // A count, not a flag: with two fingers over the button, one leaving takes it from 2 to 1 and
    // the button stays highlighted.
    ++inside;
    ApplyState();
}

void Button::OnPointerExit(PointerEventData&) {
    // OnDisable zeroes the count while a pointer may still be over the button, so an exit can
    // arrive with nothing left to subtract.
    if (inside > 0)
        --inside;
    ApplyState();
}

void Button::OnDisable() {
    pressed = armed = false;
    inside = 0;
    ApplyState();
}

}  // namespace engine
