// The interface kit: builders for the elements every screen and popup of the game is made of,
// in the look of Theme, each following the dark-mode switch (a DarkModeColor on every graphic,
// and a DarkModeImage on panels, whose shadow only the light mode shows).
//
//   GameObject* card = Kit::Panel(screen, "Card", UiRect::Center({0, 40}, {480, 600}));
//   Kit::Label(card, "Title", "Options", UiRect::Top(0, 24, {440, 60}), Theme::HEADING_SIZE);
//   engine::Button* play = Kit::Button(card, "Play", "Play", UiRect::Bottom(0, 32, {300, 84}),
//                                      [this] { OnClickPlay(); });
//   Kit::IconButton(screen, "Back", Icon::Back, UiRect::Top(-230, 30, {80, 80}), [] {...});
//
// Builders create active objects under `parent` (children of an inactive parent wait for it)
// and apply the current look at once, so a branch built hidden and shown later is already
// right. Button handlers are the caller's: the kit plays no sound, so each handler plays the
// button sound itself, as every handler of the game does.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ui/Icon.h"
#include "game/ui/Theme.h"
#include "game/ui/ThemeColor.h"

namespace Quillfen::Palomir {

class Kit {
public:
    enum class ButtonStyle { Primary, Secondary, Accent };

    // What PopupShell builds; the caller adds its popup component to `root` and points its
    // `content` at `panel`.
    struct PopupParts {
        engine::GameObject* root = nullptr;
        engine::GameObject* panel = nullptr;
        engine::Text* title = nullptr;
    };

    // A bare layout rectangle, for grouping.
    static engine::GameObject* Rect(engine::GameObject* parent, std::string name,
                                    const engine::UiRect& place);
    // A plain colour over the whole parent that takes the pointer, so nothing behind it reacts:
    // a screen's ground, or the dimming behind a popup.
    static engine::Image* Backdrop(engine::GameObject* parent, std::string name,
                                   ThemeColor color = Theme::BACKGROUND);
    // A rounded card.
    static engine::GameObject* Panel(engine::GameObject* parent, std::string name,
                                     const engine::UiRect& place, ThemeColor color = Theme::PANEL);
    // A text label that lets the pointer through.
    static engine::Text* Label(
        engine::GameObject* parent, std::string name, std::string text, const engine::UiRect& place,
        float fontSize = Theme::BODY_SIZE, ThemeColor color = Theme::INK,
        engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // An icon that lets the pointer through, kept square inside `place`.
    static engine::Image* IconImage(engine::GameObject* parent, std::string name, Icon icon,
                                    const engine::UiRect& place, ThemeColor color = Theme::INK);
    // A raised rounded button with a caption in its child "Label". `onClick` may be empty.
    static engine::Button* Button(engine::GameObject* parent, std::string name, std::string label,
                                  const engine::UiRect& place, std::function<void()> onClick,
                                  ButtonStyle style = ButtonStyle::Primary);
    // The caption of a button built by Button with a label.
    static engine::Text* CaptionOf(engine::Button* button);
    // The same with an icon in its child "Icon" instead of a caption.
    static engine::Button* Button(engine::GameObject* parent, std::string name, Icon icon,
                                  const engine::UiRect& place, std::function<void()> onClick,
                                  ButtonStyle style = ButtonStyle::Primary);
    // A raised round button with an icon in its child "Icon"; `place` should be square.
    static engine::Button* IconButton(engine::GameObject* parent, std::string name, Icon icon,
                                      const engine::UiRect& place, std::function<void()> onClick,
                                      ButtonStyle style = ButtonStyle::Secondary);
    // Gives an object built elsewhere, with an image and perhaps a button on it, the look of a
    // round icon button: the image becomes the raised face and the icon goes in a child "Icon".
    static void DressAsIconButton(engine::GameObject* object, Icon icon,
                                  ButtonStyle style = ButtonStyle::Secondary);
    // The frame of a popup, built hidden: `root` (named `popupID`) covers the parent, the
    // dimming covers the whole screen, and `panel` of `panelSize` sits at the root's centre with
    // the title along its top.
    static PopupParts PopupShell(engine::GameObject* parent, std::string popupID,
                                 engine::Vector2 panelSize, std::string title);

    // Gives a graphic built elsewhere the colour of the current look from now on.
    static void FollowDarkMode(engine::Graphic& graphic, ThemeColor color);
    // The face and caption colours of a button style.
    static ThemeColor FaceColor(ButtonStyle style);
    static ThemeColor CaptionColor(ButtonStyle style);
};

}  // namespace Quillfen::Palomir
