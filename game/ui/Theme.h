// The game's look: a calm paper-and-ink palette in the light mode and a soft night blue in the
// dark one, with one teal accent and one warm accent, and the sizes the interface is laid out
// with (canvas units of the 576 x 1024 reference). Everything the kit builds takes its colours
// from here, so a change of taste is a change of this file. Every text colour reaches 4.5:1 and
// every icon colour 3:1 (WCAG 2.1) on the surfaces it is drawn on, in both modes; the walk of
// the screens measures it (tests/game/support/ContrastCheck.h).
#pragma once

#include "game/ui/ThemeColor.h"

namespace Quillfen::Palomir {

struct Theme {
    // The screen behind everything.
    static constexpr ThemeColor BACKGROUND{{0.965f, 0.945f, 0.906f}, {0.118f, 0.133f, 0.188f}};
    // Cards, popups and the board's frame.
    static constexpr ThemeColor PANEL{{1.0f, 0.992f, 0.973f}, {0.165f, 0.188f, 0.259f}};
    // A panel inside a panel.
    static constexpr ThemeColor PANEL_INSET{{0.933f, 0.910f, 0.859f}, {0.125f, 0.145f, 0.204f}};
    // Text and icons on panels.
    static constexpr ThemeColor INK{{0.227f, 0.227f, 0.282f}, {0.910f, 0.902f, 0.882f}};
    static constexpr ThemeColor INK_SOFT{{0.345f, 0.345f, 0.400f}, {0.682f, 0.698f, 0.741f}};
    // The main action.
    static constexpr ThemeColor PRIMARY{{0.149f, 0.439f, 0.447f}, {0.361f, 0.722f, 0.698f}};
    // Text in the main action's hue, dark enough to read on the day sky.
    static constexpr ThemeColor PRIMARY_INK{{0.122f, 0.380f, 0.388f}, {0.361f, 0.722f, 0.698f}};
    static constexpr ThemeColor ON_PRIMARY{{1.0f, 1.0f, 1.0f}, {0.086f, 0.110f, 0.161f}};
    // The quieter choice beside it.
    static constexpr ThemeColor SECONDARY{{0.910f, 0.882f, 0.827f}, {0.227f, 0.255f, 0.333f}};
    static constexpr ThemeColor ON_SECONDARY{{0.227f, 0.227f, 0.282f}, {0.910f, 0.902f, 0.882f}};
    // Warm highlights: a new record, a reward.
    static constexpr ThemeColor ACCENT{{0.722f, 0.290f, 0.200f}, {0.949f, 0.604f, 0.494f}};
    // Text in the warm hue (two-digit clues), readable on the cards even when dimmed.
    static constexpr ThemeColor ACCENT_INK{{0.557f, 0.227f, 0.141f}, {0.976f, 0.753f, 0.671f}};
    // Lives and mistakes.
    static constexpr ThemeColor HEART{{0.800f, 0.251f, 0.333f}, {0.941f, 0.435f, 0.498f}};
    // Completed things.
    static constexpr ThemeColor SUCCESS{{0.420f, 0.710f, 0.467f}, {0.494f, 0.780f, 0.545f}};
    // Laid over a line whose clues are met.
    static constexpr ThemeColor LINE_DONE{{0.4f, 0.8f, 0.4f, 0.3f}, {0.4f, 0.8f, 0.4f, 0.16f}};
    // Locked or unavailable things.
    static constexpr ThemeColor MUTED{{0.788f, 0.769f, 0.729f}, {0.333f, 0.353f, 0.420f}};
    // The board's grid. The heavy line every fifth cell and the border are one colour in both
    // modes (the thin lines take it, faint, in the dark one), so it must read on either panel;
    // the thin lines of the light mode stay lighter, so the guides stand out.
    static constexpr engine::Color GRID_EDGE{0.47f, 0.48f, 0.55f, 1};
    static constexpr engine::Color GRID_LINE{0.70f, 0.69f, 0.68f, 1};
    // Laid over the scene behind an open popup.
    static constexpr ThemeColor DIM{{0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 0.0f, 0.6f}};

    static constexpr float TITLE_SIZE = 44;
    static constexpr float HEADING_SIZE = 32;
    static constexpr float BODY_SIZE = 26;
    static constexpr float SMALL_SIZE = 20;

    // Corner radii, in canvas units.
    static constexpr float PANEL_CORNER = 18;
    static constexpr float BUTTON_CORNER = 14;
    // The height of the lip under a raised button, in canvas units.
    static constexpr float BUTTON_LIP = 4;

    static constexpr float BUTTON_HEIGHT = 84;
    static constexpr float ICON_BUTTON_SIZE = 80;
    // An icon's share of its round button.
    static constexpr float ICON_SHARE = 0.55f;
};

}  // namespace Quillfen::Palomir
