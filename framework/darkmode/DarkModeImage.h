// Gives an image the sprite of the current look. Without an image set, it uses the image on its
// own object, found at the first application.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace Quillfen {

class DarkModeImage : public DarkModeBehaviour {
public:
    std::shared_ptr<engine::Sprite> lightModeSprite;
    std::shared_ptr<engine::Sprite> darkModeSprite;
    engine::Weak<engine::Image> image;

    void DarkModeChanged(bool darkMode) override;
};

}  // namespace Quillfen
