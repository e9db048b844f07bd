// A pair of sprites, one for each look, and the one the current look shows.
#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "framework/darkmode/DarkMode.h"

namespace Quillfen {

struct DarkModeSprite {
    std::shared_ptr<engine::Sprite> darkModeSprite;
    std::shared_ptr<engine::Sprite> lightModeSprite;

    const std::shared_ptr<engine::Sprite>& ActiveModeSprite() const {
        return DarkMode::UseDarkMode() ? darkModeSprite : lightModeSprite;
    }
};

}  // namespace Quillfen
