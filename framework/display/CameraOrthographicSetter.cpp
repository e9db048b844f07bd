#include "framework/display/CameraOrthographicSetter.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/display/ScreenShape.h"

namespace Quillfen {

void CameraOrthographicSetter::Awake() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Log::Warning("CameraOrthographicSetter on \"" + gameObject()->name +
                             "\" has no camera on its object");
        return;
    }
    camera->orthographicSize = ScreenShape::IsTallerThan9By16(engine::Engine::Current().screenSize)
                                   ? TALL_SIZE
                                   : WIDE_SIZE;
}

}  // namespace Quillfen
