/*
 * Switches a picture to point filtering, which changes its texture itself and not just the sprite
 * passed in.
 */
#include "game/selection/StagePicture.h"

#include "engine/Texture.h"

namespace Quillfen::Palomir {

std::shared_ptr<engine::Sprite> StagePicture::ShowPixels(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite)
        sprite->GetTexture()->SetFilterMode(engine::Texture::FilterMode::Point);
    return sprite;
}

}  // namespace Quillfen::Palomir
