/*
 * Checks a toast's fade curve, where its panel lands on several screens, and the pixels it leaves
 * in a headless run. The first two tests call static functions with plain numbers. The fixture's
 * tests install recording device services and then the view, show a toast through Device, let time
 * pass and read single pixels at points taken from the view's own placement.
 */
#include "engine/device/ToastView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingDeviceServices.h"
#include "tests/engine/backend/DrawCalls.h"

namespace {

using engine::Device;
using engine::Rect;
using engine::Toast;
using engine::ToastLength;
using engine::ToastView;
using engine::Vector2Int;

TEST(ToastViewTest, FadesInBrieflyAndOutOverTheLastHalfSecond) {
    const Toast shortToast{"", ToastLength::Short, 0};
    const Toast longToast{"", ToastLength::Long, 0};
    struct Case {
        const Toast& toast;
        double elapsed;
        float alpha;
    };
    // A short toast lasts 2 s and a long one 3.5 s. Alpha climbs over the first 0.15 s, so 0.075
    // gives 0.5, and falls over the last 0.5 s, so 1.75 of 2.0 leaves 0.25 / 0.5 = 0.5. A negative
    // elapsed time gives 0.
    const Case cases[] = {
        {shortToast, -0.1, 0}, {shortToast, 0, 0},   {shortToast, 0.075, 0.5f},
        {shortToast, 0.15, 1}, {shortToast, 1.5, 1}, {shortToast, 1.75, 0.5f},
        {shortToast, 2.0, 0},  {longToast, 3.0, 1},  {longToast, 3.25, 0.5f},
        {longToast, 3.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "elapsed " << c.elapsed << " of " << c.toast.Duration());
        EXPECT_NEAR(c.alpha, ToastView::AlphaAt(c.toast, c.elapsed), 1e-4);
    }
}

TEST(ToastViewTest, ThePanelSitsCentredAboveTheBottomOfTheSafeAreaAndInsideTheScreen) {
    struct Case {
        Vector2Int screen;
        Rect safeArea;
        float textWidth;
    };
    const Case cases[] = {
        {{576, 1024}, {0, 0, 576, 1024}, 200},
        {{1080, 1920}, {0, 0, 1080, 1920}, 5000},  // too wide: wraps inside the screen
        {{1440, 3040}, {0, 90, 1440, 2900}, 300},
        {{1536, 2048}, {0, 0, 1536, 2048}, 100},
        {{2048, 1536}, {0, 0, 2048, 1536}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
        const ToastView::Placement p = ToastView::Place(c.screen, c.safeArea, {c.textWidth, 40});
        EXPECT_NEAR(c.screen.x / 2.0f, p.panel.center().x, 0.01f);
        // Here y counts from the bottom. With the safe area starting at 90 and 2900 tall, the
        // panel has to lie above 90 and below 2990 / 2 = 1495.
        EXPECT_GT(p.panel.yMin(), c.safeArea.yMin());
        EXPECT_LT(p.panel.yMax(), c.safeArea.yMax() / 2);
        EXPECT_GE(p.panel.xMin(), 0);
        EXPECT_LE(p.panel.xMax(), static_cast<float>(c.screen.x));
        EXPECT_LE(p.textBox.width, ToastView::MaxTextWidthFor(c.screen));
        EXPECT_GE(p.textBox.xMin(), p.panel.xMin());
        EXPECT_LE(p.textBox.xMax(), p.panel.xMax());
        EXPECT_LE(p.cornerRadius, p.panel.height / 2);
        EXPECT_GT(p.fontSize, 0);
    }
}

class ToastViewScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::Install(std::make_shared<engine::RecordingDeviceServices>());
        view = ToastView::Install();
        // Made after the view, so the view has to keep itself above later roots.
        engine::GameObject* background = engine::GameObject::Create("Background");
        engine::GameObject::DontDestroyOnLoad(background);
        // A white fill makes red 255 wherever no toast is drawn, which is what the pixel checks
        // compare against.
        background->AddComponent<testing_support::DrawCalls>()->draw = [](engine::IRenderer& r) {
            r.FillRect({0, 0, 576, 1024}, engine::Color::White());
        };
    }
    // Device is reached through static calls, so the services are taken out again before the next
    // test.
    void TearDown() override { Device::Install(nullptr); }

    engine::Color32 PixelAt(engine::Vector2 p) const {
        return host.Screenshot()->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Being a member, the host exists before SetUp creates the view and the background.
    engine::HeadlessHost host;
    ToastView* view = nullptr;
};

TEST_F(ToastViewScreenTest, InstallingTwiceKeepsOneView) {
    EXPECT_EQ(view, ToastView::Install());
}

TEST_F(ToastViewScreenTest, AToastIsDrawnOverTheScreenUntilItsTimeIsUp) {
    const char* text = "No hints left.";
    host.Step();
    Device::ShowToast(text, ToastLength::Short);
    // Half a second is past the fade-in and before the fade-out that starts at 1.5 s, so the panel
    // is at full alpha.
    host.Wait(0.5);

    const ToastView::Placement p = view->PlacementFor(text, host.Size(), host.engine().safeArea());
    // One corner radius in from the left edge at mid-height is clear of the rounding. The corner
    // point, one pixel in from both edges, falls in the part the rounding cuts away.
    const engine::Vector2 inside{p.panel.xMin() + p.cornerRadius, p.panel.center().y};
    const engine::Vector2 outside{p.panel.xMin() - 4, p.panel.center().y};
    const engine::Vector2 roundedCorner{p.panel.xMin() + 1, p.panel.yMin() + 1};
    EXPECT_LT(PixelAt(inside).r, 80) << "the dark panel";
    EXPECT_EQ(255, PixelAt(outside).r);
    EXPECT_GT(PixelAt(roundedCorner).r, 200) << "the corner is cut round";

    // 0.5 + 1.6 = 2.1 s, just over the 2 s of a short toast.
    host.Wait(1.6);
    EXPECT_EQ(255, PixelAt(inside).r) << "gone after two seconds";
}

}  // namespace
