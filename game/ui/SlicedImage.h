// An image whose sprite keeps its corners: the sprite's outer `spriteBorder` texels on each side
// are drawn `border` canvas units wide whatever the rectangle's size, and only the middle
// stretches, so one small rounded sprite serves panels and buttons of every size. The border
// shrinks to half the rectangle's shorter side when the rectangle is smaller than two borders.
// Without a sprite, or with no border, it draws as a plain Image.
#pragma once

#include "engine/ui/Image.h"

namespace Quillfen::Palomir {

class SlicedImage : public engine::Image {
public:
    // Texels of the sprite on each side that do not stretch.
    float spriteBorder = 0;
    // Canvas units those texels cover.
    float border = 0;

protected:
    void OnDraw(engine::IRenderer& renderer, const engine::WorldPlacement& placement,
                engine::Color drawColor) override;
};

}  // namespace Quillfen::Palomir
