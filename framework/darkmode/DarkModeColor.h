// Gives one drawable (an image or a text label) its light or dark colour. Without a configured
// graphic it uses the first one on its own object, found at the first application.
#pragma once

#include "engine/Math.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace engine {
class Graphic;
}

namespace Quillfen {

class DarkModeColor : public DarkModeBehaviour {
public:
    engine::Color darkModeColor = engine::Color::White();
    engine::Color lightModeColor = engine::Color::Black();
    engine::Graphic* graphic = nullptr;

    void DarkModeChanged(bool darkMode) override;
};

}  // namespace Quillfen
