// A pressable control. A click is a press and a release on the button; moving the finger off it
// in between, or a drag taken by a scroll view above it, cancels the click. While not
// interactable (itself or through a CanvasGroup above it) it ignores the pointer and shows its
// disabled look. Its look follows its state on the target graphic: state sprites through the
// image's overrideSprite (the image's own sprite is the normal one), or colour tints through the
// graphic's tint.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Event<> onClick;
    bool interactable = true;
    // The graphic whose look follows the state; by default the first graphic on this object.
    Weak<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    SpriteState spriteState;
    ColorBlock colors;

    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    State CurrentState() const;
    // Shows the current state on the target graphic now; the button does so every frame itself.
    void ApplyState();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void LateUpdate() override { ApplyState(); }
    void OnDisable() override;

private:
    int pressPointer = 0;
    bool pressed = false;
    bool armed = false;  // released after an accepted press; the click may follow
    int inside = 0;      // pointers over the button
};

}  // namespace engine
