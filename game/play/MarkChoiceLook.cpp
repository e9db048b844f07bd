/*
 * Keeps the colours of the two mark buttons in step with the game controller. Show picks a style
 * for each button, Dress splits it into face and icon colours, and Recolour hands these to the
 * theme component. gameController must be set before the component is enabled, or it never
 * subscribes.
 */
#include "game/play/MarkChoiceLook.h"

#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"
#include "game/ui/Kit.h"

namespace Quillfen::Palomir {

namespace {

void Recolour(engine::GameObject* object, ThemeColor color) {
    if (object == nullptr)
        return;
    if (auto* look = object->GetComponent<DarkModeColor>()) {
        look->lightModeColor = color.light;
        look->darkModeColor = color.dark;
        // Storing the pair is not enough; this call applies the colour for the current mode at
        // once.
        look->DarkModeChanged(DarkMode::UseDarkMode());
    }
}

void Dress(engine::GameObject* button, Kit::ButtonStyle style) {
    if (button == nullptr)
        return;
    Recolour(button, Kit::FaceColor(style));
    for (size_t i = 0; i < button->childCount(); ++i) {
        if (button->GetChild(i)->name == "Icon")
            Recolour(button->GetChild(i), Kit::CaptionColor(style));
    }
}

}  // namespace

void MarkChoiceLook::Show(Nonogram::MarkType chosen) {
    // Any mark other than X counts as O, so exactly one button is primary.
    const bool o = chosen != Nonogram::MarkType::X;
    Dress(oButton, o ? Kit::ButtonStyle::Primary : Kit::ButtonStyle::Secondary);
    Dress(xButton, o ? Kit::ButtonStyle::Secondary : Kit::ButtonStyle::Primary);
}

void MarkChoiceLook::OnEnable() {
    if (Nonogram::GameController* game = gameController.Get()) {
        game->markTypeChangedAction.Add([this](Nonogram::MarkType mark) { Show(mark); }, this);
        // Catches up with a choice made while this component was disabled and not listening.
        Show(game->CurrentMarkType);
    }
}

void MarkChoiceLook::OnDisable() {
    if (Nonogram::GameController* game = gameController.Get())
        game->markTypeChangedAction.RemoveOwner(this);
}

}  // namespace Quillfen::Palomir
