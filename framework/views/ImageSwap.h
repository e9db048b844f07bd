// An image that shows one of two sprites, as on/off indicators and covers do.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace Quillfen {

class ImageSwap : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> activatedSprite;
    std::shared_ptr<engine::Sprite> deadtivatedSprite;
    // The image on this object when left empty.
    engine::Weak<engine::Image> image;

    bool IsActive() const { return isActive; }

    // Shows activatedSprite or deadtivatedSprite; with `setNativeSize` the element takes the
    // sprite's own pixel size, otherwise it keeps its size.
    void SetSprite(bool active, bool setNativeSize);
    void SetAactiveSprite() { SetSprite(true, false); }
    void SetdeadtivateSprite() { SetSprite(false, false); }

    // The image element, looked up on this object when none was given; nullptr if it has none.
    engine::Image* Image();

protected:
    // Reads the state from the sprite the scene gave the image.
    void Start() override;

private:
    bool isActive = false;
};

}  // namespace Quillfen
