/*
 * Chooses between two fixed camera sizes by the screen's shape, using the same width-or-height
 * rule as the canvas scalers, so that the world view and the interface switch at the same screen
 * ratio.
 */
#include "framework/display/CameraOrthographicSetter.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/utilities/UIUtilities.h"

namespace Quillfen {

void CameraOrthographicSetter::Awake() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Log::Warning("CameraOrthographicSetter on \"" + gameObject()->name +
                             "\" has no camera on its object");
        return;
    }
    // Match 0 is the same rule: a screen of 9:16 or narrower.
    camera->orthographicSize = UIUtilities::MatchWidthOrHeight() == 0 ? TALL_SIZE : WIDE_SIZE;
}

}  // namespace Quillfen
