// Gives an image or a text label the colour of the current look. Without a graphic set, it uses
// the graphic on its own object, found at the first application.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace Quillfen {

class DarkModeColor : public DarkModeBehaviour {
public:
    engine::Color darkModeColor = engine::Color::White();
    engine::Color lightModeColor = engine::Color::Black();
    engine::Weak<engine::Graphic> graphic;

    void DarkModeChanged(bool darkMode) override;
};

}  // namespace Quillfen
