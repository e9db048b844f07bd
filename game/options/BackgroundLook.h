// How a background picture looks as a whole, for what is drawn straight on it: its mean colour,
// and whether it is dark, so that text and icons on it take the dark look's colours (light ink)
// even in the light look, as on the night picture.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace Quillfen::Palomir {

class BackgroundLook {
public:
    // A picture whose mean relative luminance is below this is dark: light ink reaches more
    // contrast on it than dark ink.
    static constexpr double DARK_LUMINANCE = 0.18;

    // The mean colour of background `index` in a look; nothing when it has no picture.
    static std::optional<engine::Color> MeanColor(int index, bool darkMode);
    // Whether what lies straight on background `index` takes the dark look's colours: always
    // in the dark look, and in the light look on a dark picture.
    static bool IsDark(int index, bool darkMode);
};

}  // namespace Quillfen::Palomir
