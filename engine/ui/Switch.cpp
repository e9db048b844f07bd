#include "engine/ui/Switch.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Switch::Show(float progress) {
    shown = progress;
    if (GameObject* k = knob.Get()) {
        k->transform().anchoredPosition = Vector2::Lerp(knobOffPosition, knobOnPosition, progress);
    }
    if (Graphic* g = background.Get())
        g->color = Color::Lerp(offColor, onColor, progress);
}

void Switch::SetIsOnWithoutNotify(bool value) {
    if (flip)
        flip->Kill();
    flip.reset();
    on = value;
    Show(value ? 1 : 0);
}

void Switch::SetIsOn(bool value) {
    if (value != on)
        Flip();
}

void Switch::Flip() {
    if (flip)
        flip->Kill();
    on = !on;
    // From wherever a running flip had got to, so a quick second flip turns back smoothly.
    flip = Tween::To([this] { return shown; }, [this](float p) { Show(p); }, on ? 1.0f : 0.0f,
                     flipDuration);
    flip->SetTarget(this);
    flip->SetUpdate(true);
    onValueChanged.Invoke(on);
}

void Switch::OnPointerClick(PointerEventData& eventData) {
    if (!interactable || switching() || eventData.button != PointerButton::Left)
        return;
    if (!CanvasGroup::AllowsInteraction(gameObject()))
        return;
    Flip();
}

void Switch::OnDisable() {
    // A hidden switch shows its position at once when it comes back.
    if (switching())
        SetIsOnWithoutNotify(on);
}

}  // namespace engine
