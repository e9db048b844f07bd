/*
 * Builds and drives the switch at the end of an option row. Build assembles track, knob and check
 * mark, hands the first two to an engine Switch and lets OptionToggle set the value and colours.
 * Show and Change both move the switch and the check mark together, so the two never disagree
 * through them.
 */
#include "game/options/OptionToggle.h"

#include "framework/darkmode/DarkMode.h"
#include "game/ui/Kit.h"
#include "game/ui/KitSprites.h"
#include "game/ui/SlicedImage.h"
#include "game/ui/Theme.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

constexpr engine::Vector2 TRACK_SIZE{96, 52};
constexpr float KNOB_SIDE = 44;
// How far the knob's centre moves from the middle: (96 - 52) / 2 = 22. With half a knob of 22 its
// edge reaches 44 of 48, leaving a margin of 4.
constexpr float KNOB_TRAVEL = (TRACK_SIZE.x - TRACK_SIZE.y) / 2;

}  // namespace

void OptionToggle::Show(bool on) {
    toggle->SetIsOnWithoutNotify(on);
    checkMark->SetActive(on);
}

void OptionToggle::Change(bool on) {
    toggle->SetIsOn(on);
    checkMark->SetActive(on);
}

void OptionToggle::DarkModeChanged(bool dark) {
    // Woken inside AddComponent under an active parent, before Build has wired the switch.
    if (toggle == nullptr)
        return;
    toggle->offColor = Theme::MUTED.For(dark);
    toggle->onColor = Theme::PRIMARY.For(dark);
    // A flip under way picks the new colours up on its next step; a resting switch repaints now.
    if (!toggle->switching())
        toggle->SetIsOnWithoutNotify(toggle->isOn());
    darkMode = dark;
}

OptionToggle* OptionToggle::Build(engine::GameObject* parent, std::string name,
                                  engine::Vector2 position) {
    engine::GameObject* object =
        Kit::Rect(parent, std::move(name), UiRect::Center(position, TRACK_SIZE));
    auto* track = object->AddComponent<SlicedImage>();
    track->sprite = KitSprites::Button(KitSprites::Face::Normal);
    track->spriteBorder = KitSprites::SPRITE_BORDER;
    // Half the height, 26, so the ends of the track are round.
    track->border = TRACK_SIZE.y / 2;
    track->raycastTarget = false;

    engine::GameObject* knob =
        Kit::Rect(object, "Knob", UiRect::Center({}, {KNOB_SIDE, KNOB_SIDE}));
    auto* face = knob->AddComponent<engine::Image>();
    face->sprite = KitSprites::RoundButton(KitSprites::Face::Normal);
    face->preserveAspect = true;
    face->raycastTarget = false;
    Kit::FollowDarkMode(*face, Theme::PANEL);
    engine::Image* check = Kit::IconImage(knob, "CheckMark", Icon::Check,
                                          UiRect::Center({0, 1}, {24, 24}), Theme::PRIMARY);

    auto* toggle = object->AddComponent<engine::Switch>();
    toggle->interactable = false;
    toggle->knob = knob;
    toggle->background = track;
    toggle->knobOffPosition = {-KNOB_TRAVEL, 0};
    toggle->knobOnPosition = {KNOB_TRAVEL, 0};

    auto* view = object->AddComponent<OptionToggle>();
    view->toggle = toggle;
    view->checkMark = check->gameObject();
    // Only now are `toggle` and `checkMark` wired, so the starting value and the colours are set
    // here; an earlier DarkModeChanged would have returned without doing anything.
    view->Show(false);
    view->DarkModeChanged(DarkMode::UseDarkMode());
    return view;
}

}  // namespace Quillfen::Palomir
