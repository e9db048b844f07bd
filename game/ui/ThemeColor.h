// One colour of the game's look in its two modes.
#pragma once

#include "engine/Math.h"

namespace Quillfen::Palomir {

struct ThemeColor {
    engine::Color light;
    engine::Color dark;

    constexpr const engine::Color& For(bool darkMode) const { return darkMode ? dark : light; }
};

}  // namespace Quillfen::Palomir
