/*
 * Builds the game's interface pieces as object trees: backdrops, panels, labels, icons, buttons
 * and the shell of a popup. The pieces start from Rect, which creates the placed object, then gain
 * an image or text that FollowDarkMode ties to the dark mode setting. The two Button overloads
 * share RaisedButton and MakeButton and differ in the child they add. Round buttons get their look
 * from DressAsIconButton, which can also be used on an object built elsewhere.
 */
#include "game/ui/Kit.h"

#include <algorithm>

#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"
#include "framework/darkmode/DarkModeImage.h"
#include "framework/display/ScreenFill.h"
#include "game/ui/KitSprites.h"
#include "game/ui/SlicedImage.h"

namespace Quillfen::Palomir {

using engine::UiRect;

namespace {

using engine::GameObject;
using Face = KitSprites::Face;

// Canvas units the sliced border of a rounded sprite covers, for a corner of `corner` units.
float SliceBorder(float corner, float spriteRadius) {
    // Scales the whole border by the factor that brings the sprite's radius to `corner` units. A
    // corner equal to spriteRadius gives SPRITE_BORDER itself, and one twice as large gives twice
    // that.
    return corner * KitSprites::SPRITE_BORDER / spriteRadius;
}

// The image's own sprite is the normal face; the button swaps in the other two.
engine::Button* MakeButton(GameObject* object, const std::shared_ptr<engine::Sprite>& pressed,
                           const std::shared_ptr<engine::Sprite>& disabled,
                           std::function<void()> onClick) {
    auto* button = object->AddComponent<engine::Button>();
    button->transition = engine::Button::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed;
    button->spriteState.disabledSprite = disabled;
    // An empty function is not added, so a caller may pass none and attach a handler to the
    // returned button.
    if (onClick)
        button->onClick.Add(std::move(onClick));
    return button;
}

engine::Button* RaisedButton(GameObject* parent, std::string name, const UiRect& place,
                             std::function<void()> onClick, Kit::ButtonStyle style) {
    GameObject* object = Kit::Rect(parent, std::move(name), place);
    auto* face = object->AddComponent<SlicedImage>();
    face->sprite = KitSprites::Button(Face::Normal);
    face->spriteBorder = KitSprites::SPRITE_BORDER;
    face->border = SliceBorder(Theme::BUTTON_CORNER, KitSprites::BUTTON_RADIUS);
    Kit::FollowDarkMode(*face, Kit::FaceColor(style));
    return MakeButton(object, KitSprites::Button(Face::Pressed), KitSprites::Button(Face::Disabled),
                      std::move(onClick));
}

// The lip takes the bottom of a raised button, so what it shows centres on the face above.
constexpr float FACE_LIFT = 2;

}  // namespace

// The added component holds both colours and a pointer to `graphic`, so it can recolour it when
// the mode changes. A second call for the same graphic would add a second component with its own
// colours.
void Kit::FollowDarkMode(engine::Graphic& graphic, ThemeColor color) {
    auto* look = graphic.gameObject()->AddComponent<DarkModeColor>();
    look->graphic = &graphic;
    look->lightModeColor = color.light;
    look->darkModeColor = color.dark;
    // The component applied its defaults if it woke inside AddComponent; apply the real look.
    look->DarkModeChanged(DarkMode::UseDarkMode());
}

ThemeColor Kit::FaceColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Secondary:
            return Theme::SECONDARY;
        case ButtonStyle::Accent:
            return Theme::ACCENT;
        // Primary leaves the switch for the shared return, which also covers a value outside the
        // enum.
        case ButtonStyle::Primary:
            break;
    }
    return Theme::PRIMARY;
}

ThemeColor Kit::CaptionColor(ButtonStyle style) {
    // Only Secondary has a caption colour of its own; Accent uses the primary one.
    return style == ButtonStyle::Secondary ? Theme::ON_SECONDARY : Theme::ON_PRIMARY;
}

GameObject* Kit::Rect(GameObject* parent, std::string name, const UiRect& place) {
    return place.Create(std::move(name), parent);
}

engine::Image* Kit::Backdrop(GameObject* parent, std::string name, ThemeColor color) {
    auto* image = Rect(parent, std::move(name), UiRect::Fill())->AddComponent<engine::Image>();
    FollowDarkMode(*image, color);
    return image;
}

GameObject* Kit::Panel(GameObject* parent, std::string name, const UiRect& place,
                       ThemeColor color) {
    GameObject* object = Rect(parent, std::move(name), place);
    auto* image = object->AddComponent<SlicedImage>();
    image->spriteBorder = KitSprites::SPRITE_BORDER;
    image->border = SliceBorder(Theme::PANEL_CORNER, KitSprites::PANEL_RADIUS);
    // Two components work on the one image: this one swaps the sprite with the mode, while the one
    // FollowDarkMode adds changes the tint.
    auto* sprites = object->AddComponent<DarkModeImage>();
    sprites->image = image;
    sprites->lightModeSprite = KitSprites::Panel(false);
    sprites->darkModeSprite = KitSprites::Panel(true);
    // The sprites are assigned after AddComponent, so the current one has to be applied by hand.
    sprites->DarkModeChanged(DarkMode::UseDarkMode());
    FollowDarkMode(*image, color);
    return object;
}

engine::Text* Kit::Label(GameObject* parent, std::string name, std::string text,
                         const UiRect& place, float fontSize, ThemeColor color,
                         engine::TextAlignment alignment) {
    auto* label = Rect(parent, std::move(name), place)->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = alignment;
    // Keeps the text out of pointer hits, so that a label on a button does not take its presses.
    label->raycastTarget = false;
    FollowDarkMode(*label, color);
    return label;
}

engine::Image* Kit::IconImage(GameObject* parent, std::string name, Icon icon, const UiRect& place,
                              ThemeColor color) {
    auto* image = Rect(parent, std::move(name), place)->AddComponent<engine::Image>();
    image->sprite = KitSprites::IconSprite(icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    FollowDarkMode(*image, color);
    return image;
}

engine::Button* Kit::Button(GameObject* parent, std::string name, std::string label,
                            const UiRect& place, std::function<void()> onClick, ButtonStyle style) {
    engine::Button* button =
        RaisedButton(parent, std::move(name), place, std::move(onClick), style);
    UiRect caption = UiRect::Fill();
    // The caption still fills the button but sits 2 units higher, on the face and not the lip.
    caption.position = {0, FACE_LIFT};
    Label(button->gameObject(), "Label", std::move(label), caption, Theme::BODY_SIZE,
          CaptionColor(style));
    return button;
}

engine::Text* Kit::CaptionOf(engine::Button* button) {
    // Finds the child by the name that the text overload of Button gives it, so the two names must
    // change together. The icon overload calls its child "Icon", so this is for text buttons only.
    return button->gameObject()->FindInChildren("Label")->GetComponent<engine::Text>();
}

engine::Button* Kit::Button(GameObject* parent, std::string name, Icon icon, const UiRect& place,
                            std::function<void()> onClick, ButtonStyle style) {
    engine::Button* button =
        RaisedButton(parent, std::move(name), place, std::move(onClick), style);
    // The shorter side decides: on a 120 by 80 button the icon is 80 * ICON_SHARE a side.
    const float side = std::min(place.size.x, place.size.y) * Theme::ICON_SHARE;
    IconImage(button->gameObject(), "Icon", icon, UiRect::Center({0, FACE_LIFT}, {side, side}),
              CaptionColor(style));
    return button;
}

engine::Button* Kit::IconButton(GameObject* parent, std::string name, Icon icon,
                                const UiRect& place, std::function<void()> onClick,
                                ButtonStyle style) {
    GameObject* object = Rect(parent, std::move(name), place);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    if (onClick)
        button->onClick.Add(std::move(onClick));
    // Comes after both AddComponent calls, because it reuses the image it finds and sets the
    // pressed and disabled sprites only if a button is there.
    DressAsIconButton(object, icon, style);
    return button;
}

// The object needs its size beforehand, since the icon's side is worked out from sizeDelta.
// Without a button it still gets the face and the icon. Each call adds another "Icon" child, so
// dress an object once.
void Kit::DressAsIconButton(GameObject* object, Icon icon, ButtonStyle style) {
    auto* face = object->GetComponent<engine::Image>();
    if (face == nullptr)
        face = object->AddComponent<engine::Image>();
    face->sprite = KitSprites::RoundButton(Face::Normal);
    face->preserveAspect = true;
    FollowDarkMode(*face, FaceColor(style));
    if (auto* button = object->GetComponent<engine::Button>()) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->spriteState.pressedSprite = KitSprites::RoundButton(Face::Pressed);
        button->spriteState.disabledSprite = KitSprites::RoundButton(Face::Disabled);
    }
    const engine::Vector2 size = object->transform().sizeDelta;
    const float side = std::min(size.x, size.y) * Theme::ICON_SHARE;
    IconImage(object, "Icon", icon, UiRect::Center({0, FACE_LIFT}, {side, side}),
              CaptionColor(style));
}

Kit::PopupParts Kit::PopupShell(GameObject* parent, std::string popupID, engine::Vector2 panelSize,
                                std::string title) {
    PopupParts parts;
    parts.root = Rect(parent, std::move(popupID), UiRect::Fill());
    // Hidden before its parts are added, so the popup does not show half built; nothing here
    // activates it again.
    parts.root->SetActive(false);
    // The dimming reaches past the portrait frame to the window's edges.
    Backdrop(parts.root, "Dim", Theme::DIM)->gameObject()->AddComponent<ScreenFill>();
    parts.panel = Panel(parts.root, "Panel", UiRect::Center({0, 0}, panelSize));
    // The title is 48 units narrower than the panel: a panel 600 wide gives it 552, which leaves
    // 24 on each side when centred.
    parts.title = Label(parts.panel, "Title", std::move(title),
                        UiRect::Top(0, 24, {panelSize.x - 48, 56}), Theme::HEADING_SIZE);
    parts.title->bold = true;
    return parts;
}

}  // namespace Quillfen::Palomir
