// One of the game's own ads as the ad service shows it: a headline and a line of copy in the
// player's language, a picture, and the colours of its panel and of the text on it.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

struct HouseAd {
    std::string headline;
    std::string body;
    // Drawn whole, its aspect kept, with its texture's filtering; may be null.
    std::shared_ptr<Sprite> picture;
    Color panel{0.3f, 0.3f, 0.3f, 1};
    Color ink = Color::White();
};

}  // namespace engine
