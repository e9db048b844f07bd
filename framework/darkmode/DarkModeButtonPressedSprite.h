// Gives a button the pressed sprite of the current look; its other state sprites and its normal
// sprite (the image's own) stay as the scene set them. Without a button set, it uses the button
// on its own object, found at the first application.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace Quillfen {

class DarkModeButtonPressedSprite : public DarkModeBehaviour {
public:
    std::shared_ptr<engine::Sprite> lightModePressedSprite;
    std::shared_ptr<engine::Sprite> darkModePressedSprite;
    engine::Weak<engine::Button> button;

    void DarkModeChanged(bool darkMode) override;
};

}  // namespace Quillfen
