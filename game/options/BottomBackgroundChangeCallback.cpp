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
    rect.SetSizeWithCurrentAnchors(1, rect.size().x * texels.y / texels.x);
}

void BottomBackgroundChangeCallback::Fit(engine::Image& image) {
    FitToWidth(image);
    fittedWidth = image.gameObject()->transform().size().x;
}

// The screen may change shape while the picture shows; the height follows the
// width.
void BottomBackgroundChangeCallback::LateUpdate() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image != nullptr && image->sprite && gameObject()->transform().size().x != fittedWidth)
        Fit(*image);
}

}  // namespace Quillfen::Palomir
