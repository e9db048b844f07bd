/*
 * Checks the camera's aspect, its position and the choice of the main camera. Each test makes its
 * own Engine before any object, and the last one relies on that when it expects no camera at the
 * start.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::Camera;
using engine::GameObject;

TEST(CameraTest, AspectIsThatOfTheViewportInPixels) {
    engine::Engine e;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    struct Case {
        engine::Vector2Int screen;
        engine::Rect viewport;
        float aspect;
    };
    // Width over height after scaling by the viewport: in the second case 1920 * 0.5 = 960 over
    // 1080, in the third 100 over 100 * 0.5, which is 2. The viewport's offset plays no part.
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1, 1}, 0.5625f},
        {{1920, 1080}, {0.25f, 0, 0.5f, 1}, 16.0f / 9 / 2},
        {{100, 100}, {0, 0.25f, 1, 0.5f}, 2},
        {{0, 100}, {0, 0, 1, 1}, 1},  // an empty screen has no shape; 1 keeps callers finite
        {{100, 100}, {0, 0, 1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        e.screenSize = c.screen;
        camera->rect = c.viewport;
        EXPECT_FLOAT_EQ(c.aspect, camera->aspect());
    }
}

TEST(CameraTest, PositionIsItsObjects) {
    engine::Engine e;
    GameObject* rig = GameObject::Create("Rig");
    rig->transform().anchoredPosition = {1, 2};
    GameObject* o = GameObject::Create("Camera", rig);
    o->transform().anchoredPosition = {3, -1};
    // The parent's offset counts: 1 + 3 and 2 - 1.
    EXPECT_EQ(engine::Vector3(4, 1, 0), o->AddComponent<Camera>()->position());
}

TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    engine::Engine e;
    EXPECT_EQ(nullptr, Camera::main());
    Camera* off = GameObject::Create("Off")->AddComponent<Camera>();
    Camera* disabled = GameObject::Create("Disabled")->AddComponent<Camera>();
    Camera* on = GameObject::Create("On")->AddComponent<Camera>();
    // Both were created before the expected camera, so creation order alone would pick the wrong
    // one.
    off->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(on, Camera::main());
}

}  // namespace
