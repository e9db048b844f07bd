/*
 * Picks the bottom picture for a choice and derives the rectangle's height from its current width.
 */
#include "game/options/BottomBackgroundChangeCallback.h"

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

std::string BottomBackgroundChangeCallback::BottomPicturePath(int index) {
    const char* bottom = index == 0 ? "2" : index == 2 ? "1" : "0";
    return std::string("Background/Bottom/") + bottom;
}

void BottomBackgroundChangeCallback::FitToWidth(engine::Image& image) {
    const engine::Vector2 texels = image.sprite->NativeSize();
    engine::RectTransform& rect = image.gameObject()->transform();
    // Axis 1 is the height: 200 by 50 texels at width 400 give 400 * 50 / 200 = 100.
    rect.SetSizeWithCurrentAnchors(1, rect.size().x * texels.y / texels.x);
}

}  // namespace Quillfen::Palomir
