#include "framework/darkmode/DarkModeColor.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Quillfen {

void DarkModeColor::DarkModeChanged(bool mode) {
    if (graphic == nullptr)
        graphic = gameObject()->GetComponent<engine::Graphic>();
    if (graphic != nullptr)
        graphic->color = mode ? darkModeColor : lightModeColor;
    darkMode = mode;
}

}  // namespace Quillfen
