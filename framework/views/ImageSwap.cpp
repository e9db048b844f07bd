/*
 * Swaps an image between two sprites while isActive records the last state asked for. Start and
 * SetSprite reach the image through Image(), which looks it up when the weak reference is empty.
 */
#include "framework/views/ImageSwap.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

engine::Image* ImageSwap::Image() {
    if (!image)
        image = gameObject()->GetComponent<engine::Image>();
    return image.Get();
}

void ImageSwap::Start() {
    engine::Image* target = Image();
    isActive = target != nullptr && target->sprite == activatedSprite;
}

void ImageSwap::SetSprite(bool active, bool setNativeSize) {
    // Recorded before the image check, so the state changes even with nothing to show it.
    isActive = active;
    engine::Image* target = Image();
    if (target == nullptr) {
        engine::Log::Warning("ImageSwap on \"" + gameObject()->name + "\" has no image to show");
        return;
    }
    target->sprite = active ? activatedSprite : deadtivatedSprite;
    if (setNativeSize)
        target->SetNativeSize();
}

}  // namespace Quillfen
