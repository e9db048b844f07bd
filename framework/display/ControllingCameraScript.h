// When it starts: sizes the main camera so that exactly the 576 reference pixels fit across the
// screen, and gives the camera on its own object a viewport that shows a 16:9 (width:height)
// area centred on the screen, with bars above and below or left and right.
// The file is named for the camera it controls; the class keeps the name the scenes use.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen {

class ControllingCameraAspectScript : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Quillfen
