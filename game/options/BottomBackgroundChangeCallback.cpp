/*
 * Chooses the bottom picture for a background choice and sizes it to the portrait frame's width,
 * as a row of tiles one picture high.
 */
#include "game/options/BottomBackgroundChangeCallback.h"

#include "engine/GameObject.h"
#include "framework/display/PortraitFrame.h"

namespace Quillfen::Palomir {

std::string BottomBackgroundChangeCallback::BottomPicturePath(int index, bool darkMode) {
    const char* bottom = index == 0 ? "2" : index == 2 ? "1" : "0";
    return std::string(darkMode ? "Background/Dark/Bottom/" : "Background/Bottom/") + bottom;
}

void BottomBackgroundChangeCallback::FitAlongBottom(engine::Image& image,
                                                    engine::Vector2 parentSize) {
    const engine::Vector2 texels = image.sprite->NativeSize();
    const float width = PortraitFrame::SizeIn(parentSize).x;
    const engine::Vector2 tile{width, width * texels.y / texels.x};
    // Only the height is set, so the width stays with the anchors: 180 by 60 texels in a 540 wide
    // frame give a height of 180.
    image.gameObject()->transform().SetSizeWithCurrentAnchors(1, tile.y);
    image.type = engine::Image::Type::Tiled;
    image.tileSize = tile;
}

}  // namespace Quillfen::Palomir
