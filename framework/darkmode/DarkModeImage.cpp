/*
 * Swaps one image's sprite for the look it is told to show, and records that look only once there
 * is an image.
 */
#include "framework/darkmode/DarkModeImage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

void DarkModeImage::DarkModeChanged(bool dark) {
    if (!image)
        image = gameObject()->GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("DarkModeImage on \"" + gameObject()->name + "\" has no image");
        return;
    }
    darkMode = dark;
    image->sprite = dark ? darkModeSprite : lightModeSprite;
}

}  // namespace Quillfen
