/*
 * Converts the reference resolution to world units and derives the camera's orthographic size,
 * which is half the visible height, from it and the screen's aspect. Awake finds a camera if none
 * is set, then runs Adjust, which checks its inputs before dividing by them.
 */
#include "framework/display/CameraSizeAdjuster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

void CameraSizeAdjuster::Awake() {
    if (!m_Camera)
        m_Camera = gameObject()->GetComponent<engine::Camera>();
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    engine::Camera* camera = m_Camera.Get();
    const engine::Vector2Int screen = engine::Engine::Current().screenSize;
    if (camera == nullptr) {
        engine::Log::Warning("CameraSizeAdjuster on \"" + gameObject()->name +
                             "\" has no camera to adjust");
        return;
    }
    if (screen.x <= 0 || screen.y <= 0 || m_ReferencePixelsPerUnit <= 0) {
        engine::Log::Warning(
            "CameraSizeAdjuster on \"" + gameObject()->name +
            "\" cannot fit an empty screen or reference; the camera is left as is");
        return;
    }
    const float rw = m_ReferenceResolution.x / m_ReferencePixelsPerUnit;
    const float rh = m_ReferenceResolution.y / m_ReferencePixelsPerUnit;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);

    float size = 0;
    if (m_MatchMode == MatchMode::Height) {
        size = rh / 2;
        // By default the size is 5.12; at aspect 0.45 that shows 4.608 of the 5.76 width, so it
        // grows to 6.4.
        if (m_NeedFit && aspect * 2 * size < rw)
            size = rw / (2 * aspect);
    } else {
        // The whole reference width across the screen, as Height keeps the reference height.
        size = rw / (2 * aspect);
        // At aspect 0.75 the width gives 3.84, showing 7.68 of the 10.24 height, so 5.12 is used.
        if (m_NeedFit && 2 * size < rh)
            size = rh / 2;
    }
    camera->orthographicSize = size;
}

}  // namespace Quillfen
