/*
 * Colours one graphic for the look it is told to show; without a graphic it warns and leaves the
 * recorded look as it was.
 */
#include "framework/darkmode/DarkModeColor.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

void DarkModeColor::DarkModeChanged(bool dark) {
    if (!graphic)
        graphic = gameObject()->GetComponent<engine::Graphic>();
    if (!graphic) {
        engine::Log::Warning("DarkModeColor on \"" + gameObject()->name + "\" has no graphic");
        return;
    }
    graphic->color = dark ? darkModeColor : lightModeColor;
    darkMode = dark;
}

}  // namespace Quillfen
