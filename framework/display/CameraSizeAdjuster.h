// Sets an orthographic camera's size once, when created, so that one side of the reference
// screen fills the real screen (and, with m_NeedFit, the other side is not cut off). Reads the
// screen size at that moment only. A scene that sets the fields builds the object inactive, sets
// them, then activates it; Adjust() applies changed fields later.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Quillfen {

class CameraSizeAdjuster : public engine::Behaviour {
public:
    enum class MatchMode { Width = 0, Height = 1 };

    engine::Vector2 m_ReferenceResolution{576, 1024};
    MatchMode m_MatchMode = MatchMode::Height;
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    // Empty: the camera on the same object, taken when the adjuster is created.
    engine::Weak<engine::Camera> m_Camera;

    // Without a camera, or on an empty screen, logs a warning and changes nothing.
    void Adjust();

protected:
    void Awake() override;
};

}  // namespace Quillfen
