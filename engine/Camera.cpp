/*
 * Computes a camera's viewport shape and finds the camera in use, searching the engine's objects
 * anew on each call.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float Camera::aspect() const {
    const Vector2Int screen = Engine::Current().screenSize;
    const float w = static_cast<float>(screen.x) * rect.width;
    const float h = static_cast<float>(screen.y) * rect.height;
    // A 1600 x 900 screen with a rect of width 0.5 gives 800 / 900, about 0.89.
    return w > 0 && h > 0 ? w / h : 1.0f;
}

Vector3 Camera::position() const {
    return transform().position();
}

Camera* Camera::main() {
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

}  // namespace engine
