// The kit's pictures, drawn in code the first time each is asked for and shared for the rest of
// the process: a rounded panel (with a soft shadow in the light mode, flat in the dark one), a
// raised rounded button and a raised round button in their normal, pressed and disabled faces,
// and the pixel-art icons. Every picture is white or grey on transparent, so an image's colour
// gives it its hue and one set of pictures serves both modes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "game/ui/Icon.h"

namespace Quillfen::Palomir {

class KitSprites {
public:
    enum class Face { Normal, Pressed, Disabled };

    // Texels on each side of the rounded sprites that a SlicedImage keeps unstretched.
    static constexpr float SPRITE_BORDER = 28;
    // Their corner radii, in texels.
    static constexpr float PANEL_RADIUS = 24;
    static constexpr float BUTTON_RADIUS = 20;
    // The side of an icon, in texels.
    static constexpr int ICON_SIZE = 16;

    static const std::shared_ptr<engine::Sprite>& Panel(bool darkMode);
    static const std::shared_ptr<engine::Sprite>& Button(Face face);
    static const std::shared_ptr<engine::Sprite>& RoundButton(Face face);
    static const std::shared_ptr<engine::Sprite>& IconSprite(Icon icon);

    // The icon's pixels as rows of '#' (drawn) and '.', top row first.
    static std::vector<std::string> IconRows(Icon icon);
};

}  // namespace Quillfen::Palomir
