/*
 * Checks pictures taken through ScreenCapture while a host is running. The fixture stretches a
 * half-transparent image over a 40 by 30 screen and adds a component that runs a test's function
 * during Update, so a capture can be asked for in the middle of a frame. The capture has to show
 * the scene as it is at that moment, and the frame around it has to come out as if nothing had
 * been captured. The remaining tests cover the capture's lifetime and a size it refuses.
 */
#include "engine/backend/sdl/OffscreenCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ScreenCapture.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Runs a function in its Update, as a button handler or a game rule would.
class OnUpdate : public Behaviour {
public:
    std::function<void()> fn;

protected:
    void Update() override {
        if (fn)
            fn();
    }
};

class OffscreenCaptureTest : public testing::Test {
protected:
    OffscreenCaptureTest() : host(Options()) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("veil", canvas);
        o->transform().SetStretch();
        veil = o->AddComponent<Image>();
        veil->color = Color(1, 1, 1, 0.5f);
        runner = o->AddComponent<OnUpdate>();
    }
    HeadlessHost::Options Options() {
        HeadlessHost::Options options;
        options.size = {40, 30};
        options.dataFolder = folder.Path();
        return options;
    }

    testing_support::TempFolder folder;
    // The folder must be declared before the host, because Options reads its path while the host
    // is being built.
    HeadlessHost host;
    Image* veil = nullptr;
    OnUpdate* runner = nullptr;
};

TEST_F(OffscreenCaptureTest, TheHostCapturesTheScenesAsTheyAreNow) {
    host.Step();
    std::shared_ptr<Texture> shot;
    runner->fn = [&] {
        // The colour changes in the same Update just before the capture, so a copy of the last
        // finished frame would still show the old veil and fail.
        veil->color = Color(0, 0, 1, 1);
        shot = ScreenCapture::Capture();
    };
    host.Step();
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(40, shot->Width());
    EXPECT_EQ(30, shot->Height());
    EXPECT_EQ((Color32{0, 0, 255, 255}), shot->GetPixel32(20, 15));
}

TEST_F(OffscreenCaptureTest, ACaptureDuringAFrameLeavesThatFramesPictureAlone) {
    host.Step();
    // Over black, white at half strength gives a middle grey; a second layer would take it to
    // three quarters.
    const Color32 before = host.Screenshot()->GetPixel32(20, 15);
    runner->fn = [] { ScreenCapture::Capture(); };
    host.Step();
    // Drawn twice on one target, the half-transparent veil would come out lighter.
    EXPECT_EQ(before, host.Screenshot()->GetPixel32(20, 15));
}

TEST(OffscreenCaptureHostTest, TheCaptureGoesWithTheHost) {
    testing_support::TempFolder folder;
    {
        HeadlessHost::Options options;
        options.size = {8, 8};
        options.dataFolder = folder.Path();
        HeadlessHost host(options);
        EXPECT_NE(nullptr, ScreenCapture::Capture());
    }
    EXPECT_EQ(nullptr, ScreenCapture::Capture());
}

TEST(OffscreenCaptureHostTest, RefusesASizeItCannotDraw) {
    Engine e;
    EXPECT_THROW(OffscreenCapture::Draw(e, {0, 10}, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
