// An on/off switch: a knob that slides between two anchored positions and a background that
// changes colour, animated when it flips. A click flips it while it is interactable and not
// already flipping; a switch that is not interactable moves only when code tells it to (put a
// Button on the same object when the owner decides what a press does).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

class Switch : public Behaviour, public IPointerClickHandler {
public:
    // Raised with the new position when a flip starts, not by SetIsOnWithoutNotify.
    Event<bool> onValueChanged;
    bool interactable = true;
    Weak<GameObject> knob;
    Vector2 knobOffPosition{-20, 0};
    Vector2 knobOnPosition{20, 0};
    Weak<Graphic> background;
    Color offColor{0.75f, 0.75f, 0.75f, 1};
    Color onColor{0.3f, 0.75f, 0.4f, 1};
    float flipDuration = 0.25f;

    bool isOn() const { return on; }
    // True while a flip is animating.
    bool switching() const { return flip && flip->IsActive(); }

    // Puts the switch in the position at once, stopping a flip, without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    // Flips with the animation if the position differs.
    void SetIsOn(bool value);
    // Starts an animated flip to the other position.
    void Flip();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Show(float progress);

    bool on = false;
    float shown = 0;  // 0 off .. 1 on, what the knob and background show
    TweenPtr flip;
};

}  // namespace engine
