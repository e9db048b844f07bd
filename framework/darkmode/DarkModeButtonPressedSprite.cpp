/*
 * Replaces a single entry of the button's state sprites when the look changes, and repeats the
 * lookup on later calls for as long as no button is held.
 */
#include "framework/darkmode/DarkModeButtonPressedSprite.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

void DarkModeButtonPressedSprite::DarkModeChanged(bool dark) {
    if (!button)
        button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("DarkModeButtonPressedSprite on \"" + gameObject()->name +
                             "\" has no button");
        return;
    }
    darkMode = dark;
    button->spriteState.pressedSprite = dark ? darkModePressedSprite : lightModePressedSprite;
}

}  // namespace Quillfen
