/*
 * Fits two cameras to the screen in one pass: the main camera through its size, then the camera on
 * this object through its viewport. The first is set even when the second is missing.
 */
#include "framework/display/ControllingCameraScript.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

void ControllingCameraAspectScript::Start() {
    const engine::Vector2Int screen = engine::Engine::Current().screenSize;
    if (screen.x <= 0 || screen.y <= 0) {
        engine::Log::Warning("ControllingCameraAspectScript cannot fit an empty screen");
        return;
    }
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);

    // Half the visible height at 100 pixels per unit: a 1080 x 1920 screen gives 5.12.
    if (engine::Camera* main = engine::Camera::main())
        main->orthographicSize = 576 / w / 100 * 0.5f * h;

    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Log::Warning("ControllingCameraAspectScript on \"" + gameObject()->name +
                             "\" has no camera on its object");
        return;
    }
    // The screen's ratio relative to 16:9. A 1080 x 1920 screen gives about 0.316: full width,
    // 0.316 high, starting at 0.342.
    const float a = (w / h) / (16.0f / 9.0f);
    if (a < 1) {
        camera->rect = {0, (1 - a) / 2, 1, a};
    } else {
        camera->rect = {(1 - 1 / a) / 2, 0, 1 / a, 1};
    }
}

}  // namespace Quillfen
