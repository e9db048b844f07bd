// The fitting components against one table of screens: the reference itself, a phone of the same
// shape, taller phones, a tablet, a small old phone and landscape screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/display/CameraOrthographicSetter.h"
#include "framework/display/CameraSizeAdjuster.h"
#include "framework/display/CanvasScalerSetter.h"
#include "framework/display/ControllingCameraScript.h"
#include "framework/display/PortraitFrame.h"
#include "framework/display/SafeNotch.h"
#include "framework/display/ScreenFill.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Vector2Int;
using Quillfen::CameraSizeAdjuster;
using MatchMode = Quillfen::CameraSizeAdjuster::MatchMode;

// One screen in pixels with the value each component has to reach on it. Camera sizes are
// orthographic sizes, half the visible height in units, so the reference height of 1024 pixels at
// 100 a unit gives 5.12.
struct Screen {
    Vector2Int size;
    // CameraSizeAdjuster with the default reference (576 x 1024 at 100 pixels a unit).
    float heightFit, heightOnly, widthFit, widthOnly;
    // Chosen from two fixed sizes: 6.24 at 9:16 and taller, 5.12 on wider screens.
    float orthographic;  // CameraOrthographicSetter
    // 0 scales the canvas by the screen's width, 1 by its height.
    float match;         // CanvasScalerSetter
    // The size at which 5.76 units fit across the screen, so it equals widthOnly in each row.
    float mainSize;      // ControllingCameraAspectScript
    // In fractions of the screen, from its lower left corner.
    Rect viewport;
};

// For 1440 x 3040 the aspect is 0.4737, and 5.76 units across need a size of 5.76 / (2 x 0.4737) =
// 6.08. The two fit columns hold the larger of this and 5.12. The viewport is a 16:9 area as wide
// as the screen, so its height is 0.4737 x 9 / 16 = 0.2664 and its y is half of the rest, 0.3668.
// On 2560 x 1080 the height is full instead, and the width is 1.7778 / 2.3704 = 0.75.
const Screen SCREENS[] = {
    // Exactly 9:16 counts as tall: the comparison includes equality.
    {{576, 1024}, 5.12f, 5.12f, 5.12f, 5.12f, 6.24f, 0, 5.12f, {0, 0.341796875f, 1, 0.31640625f}},
    {{1080, 1920}, 5.12f, 5.12f, 5.12f, 5.12f, 6.24f, 0, 5.12f, {0, 0.341796875f, 1, 0.31640625f}},
    // Taller: at 5.12 only about 4.85 of the 5.76 reference units across would show.
    {{1440, 3040}, 6.08f, 5.12f, 6.08f, 6.08f, 6.24f, 0, 6.08f, {0, 0.3667763f, 1, 0.2664474f}},
    {{720, 1600}, 6.4f, 5.12f, 6.4f, 6.4f, 6.24f, 0, 6.4f, {0, 0.373437f, 1, 0.253125f}},
    // Wider than the reference: the height is kept, and in width mode the reference height
    // would not fit without m_NeedFit.
    {{1536, 2048}, 5.12f, 5.12f, 5.12f, 3.84f, 5.12f, 1, 3.84f, {0, 0.2890625f, 1, 0.421875f}},
    {{480, 800}, 5.12f, 5.12f, 5.12f, 4.8f, 5.12f, 1, 4.8f, {0, 0.33125f, 1, 0.3375f}},
    // Landscape 16:9 keeps the full viewport; wider gets bars left and right.
    {{1920, 1080}, 5.12f, 5.12f, 5.12f, 1.62f, 5.12f, 1, 1.62f, {0, 0, 1, 1}},
    {{2560, 1080}, 5.12f, 5.12f, 5.12f, 1.215f, 5.12f, 1, 1.215f, {0.125f, 0, 0.75f, 1}},
};

// The table's values are rounded, such as 0.373437 for 0.3734375, so the computed results need
// some room.
constexpr float EPS = 1e-4f;

// Components here do their fitting when they wake or start, so a test sets the screen size and the
// fields first and only then activates the object or runs a frame.
class DisplayFittingTest : public ::testing::Test {
protected:
    // An inactive object with a camera, so fields can be set before it wakes.
    GameObject* CameraObject(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Camera>();
        return object;
    }
    // The screen size has to be set before the call, because the adjuster fits the camera on
    // activation. Each call makes a new object, so no size from an earlier mode can show through.
    float AdjustedSize(MatchMode mode, bool needFit) {
        GameObject* object = CameraObject("Adjusted");
        auto* adjuster = object->AddComponent<CameraSizeAdjuster>();
        adjuster->m_MatchMode = mode;
        adjuster->m_NeedFit = needFit;
        object->SetActive(true);
        return object->GetComponent<Camera>()->orthographicSize;
    }

    // Declared in the fixture so that an engine exists before a test creates its first object.
    engine::Engine engine;
};

TEST_F(DisplayFittingTest, CameraSizeAdjusterKeepsOneReferenceSideAndFitsTheOther) {
    for (const Screen& s : SCREENS) {
        SCOPED_TRACE(testing::Message() << s.size.x << " x " << s.size.y);
        engine.screenSize = s.size;
        EXPECT_NEAR(s.heightFit, AdjustedSize(MatchMode::Height, true), EPS);
        EXPECT_NEAR(s.heightOnly, AdjustedSize(MatchMode::Height, false), EPS);
        // On 1536 x 2048 the width alone asks for 5.76 / (2 x 0.75) = 3.84, too little for the
        // reference height, and m_NeedFit raises it to 5.12. In height mode it works the other
        // way: on 720 x 1600 it raises 5.12 to 6.4.
        EXPECT_NEAR(s.widthFit, AdjustedSize(MatchMode::Width, true), EPS);
        EXPECT_NEAR(s.widthOnly, AdjustedSize(MatchMode::Width, false), EPS);
    }
}

TEST_F(DisplayFittingTest, CameraOrthographicSetterPicksTheSizeByTheScreenShape) {
    for (const Screen& s : SCREENS) {
        SCOPED_TRACE(testing::Message() << s.size.x << " x " << s.size.y);
        engine.screenSize = s.size;
        GameObject* object = CameraObject("Camera");
        object->AddComponent<Quillfen::CameraOrthographicSetter>();
        object->SetActive(true);
        EXPECT_FLOAT_EQ(s.orthographic, object->GetComponent<Camera>()->orthographicSize);
    }
}

TEST_F(DisplayFittingTest, CanvasScalerSetterFollowsTheWidthOnTallScreensAndTheHeightOnWide) {
    for (const Screen& s : SCREENS) {
        SCOPED_TRACE(testing::Message() << s.size.x << " x " << s.size.y);
        engine.screenSize = s.size;
        GameObject* root = GameObject::Create("Canvas");
        root->SetActive(false);
        auto* own = root->AddComponent<engine::CanvasScaler>();
        // Two levels down, so the setter has to search the whole tree below it and not just its
        // direct children.
        auto* below = GameObject::Create("Child", GameObject::Create("Panel", root))
                          ->AddComponent<engine::CanvasScaler>();
        // Neither 0 nor 1, so a scaler the setter missed fails on every screen.
        own->matchWidthOrHeight = below->matchWidthOrHeight = 0.5f;
        root->AddComponent<Quillfen::CanvasScalerSetter>();
        root->SetActive(true);
        EXPECT_EQ(s.match, own->matchWidthOrHeight);
        EXPECT_EQ(s.match, below->matchWidthOrHeight);
    }
}

TEST_F(DisplayFittingTest, ControllingCameraAspectScriptShowsA16By9AreaCentred) {
    for (const Screen& s : SCREENS) {
        SCOPED_TRACE(testing::Message() << s.size.x << " x " << s.size.y);
        engine::Engine run;  // a fresh scene, so the main camera is this case's
        run.screenSize = s.size;
        // The script works on two cameras: it sets the size of the main one and the viewport of
        // the one on its own object.
        Camera* main = GameObject::Create("Main Camera")->AddComponent<Camera>();
        GameObject* object = GameObject::Create("Letterboxed");
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<Quillfen::ControllingCameraAspectScript>();
        // The object is active already, so this shows that the script waits for its first frame
        // and does not act on being added.
        EXPECT_EQ((Rect{0, 0, 1, 1}), camera->rect) << "nothing before it starts";
        run.Frame(1.0 / 60, nullptr);
        EXPECT_NEAR(s.mainSize, main->orthographicSize, EPS);
        EXPECT_NEAR(s.viewport.x, camera->rect.x, EPS);
        EXPECT_NEAR(s.viewport.y, camera->rect.y, EPS);
        EXPECT_NEAR(s.viewport.width, camera->rect.width, EPS);
        EXPECT_NEAR(s.viewport.height, camera->rect.height, EPS);
    }
}

TEST_F(DisplayFittingTest, CanvasScalerSetterLeavesInactiveAndOutsideScalersAlone) {
    engine.screenSize = {1080, 1920};
    GameObject* root = GameObject::Create("Canvas");
    root->SetActive(false);
    GameObject* hidden = GameObject::Create("Hidden", root);
    // Switched off itself, so it stays inactive when the root is activated below.
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<engine::CanvasScaler>();
    auto* outside = GameObject::Create("Other")->AddComponent<engine::CanvasScaler>();
    // This screen would give 0, so a value still at 0.5 was not written.
    inactive->matchWidthOrHeight = outside->matchWidthOrHeight = 0.5f;
    root->AddComponent<Quillfen::CanvasScalerSetter>();
    root->SetActive(true);
    EXPECT_EQ(0.5f, inactive->matchWidthOrHeight);
    EXPECT_EQ(0.5f, outside->matchWidthOrHeight);
}

TEST_F(DisplayFittingTest, CanvasScalerSetterFitsAgainWhenTheScreenChangesShape) {
    engine.screenSize = {1080, 1920};
    GameObject* root = GameObject::Create("Canvas");
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<Quillfen::CanvasScalerSetter>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The same canvas goes through all the screens, so the setter has to notice each change. The
    // match turns from 0 to 1 between 720 x 1600 and 1536 x 2048.
    for (const Screen& s : SCREENS) {
        SCOPED_TRACE(testing::Message() << s.size.x << " x " << s.size.y);
        engine.screenSize = s.size;
        engine.Frame(1.0 / 60, nullptr);
        EXPECT_EQ(s.match, scaler->matchWidthOrHeight);
        // Before the frame is laid out, so the canvas takes the new scale in that frame: the
        // reference layout as large as the screen holds it whole.
        engine.ForceLayout();
        // On 1536 x 2048 the width would allow 2.67 and the height 2, so the scale is 2, the
        // height's, in line with a match of 1.
        EXPECT_NEAR(std::min(s.size.x / 576.0f, s.size.y / 1024.0f), canvas->scaleFactor(), EPS);
    }
}

TEST_F(DisplayFittingTest, PortraitFrameKeepsTheReferenceProportionsCentredInWiderParents) {
    struct Case {
        const char* what;
        engine::Vector2 parent;
        Rect frame;  // in the parent's units, from its lower left corner
    };
    // The frame takes the parent's full height, and its width is the smaller of the parent's width
    // and 0.5625 of that height. In the square window that is 576 of 1024, which leaves (1024 -
    // 576) / 2 = 224 on each side. On the taller phone it would be 720, so the parent's 576 holds.
    const Case cases[] = {
        {"the reference", {576, 1024}, {0, 0, 576, 1024}},
        {"a taller phone keeps its height", {576, 1280}, {0, 0, 576, 1280}},
        {"a square window", {1024, 1024}, {224, 0, 576, 1024}},
        {"a landscape window", {1820, 1024}, {622, 0, 576, 1024}},
        {"a little wider", {600, 1024}, {12, 0, 576, 1024}},
    };
    GameObject* parent = GameObject::Create("Parent");
    // With anchors and pivot in the lower left corner the parent starts at 0, 0 and its sizeDelta
    // is its size, so world positions equal the parent's own units.
    parent->transform().anchorMin = parent->transform().anchorMax = {0, 0};
    parent->transform().pivot = {0, 0};
    GameObject* frame = GameObject::Create("Frame", parent);
    frame->AddComponent<Quillfen::PortraitFrame>();
    // A child of the frame, so its rectangle matches the screen only if the fill makes up for the
    // frame's margins.
    auto* dim = GameObject::Create("Dim", frame)->AddComponent<Quillfen::ScreenFill>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent->transform().sizeDelta = c.parent;
        // The parent stands for the whole screen here, so both sizes have to change together.
        engine.screenSize = {static_cast<int>(c.parent.x), static_cast<int>(c.parent.y)};
        // The size rule can be asked for without a layout; the checks after ForceLayout cover the
        // placing.
        EXPECT_EQ(c.frame.size(), Quillfen::PortraitFrame::SizeIn(c.parent));
        engine.ForceLayout();
        EXPECT_EQ(c.frame, frame->transform().WorldRect());
        EXPECT_EQ((Rect{0, 0, c.parent.x, c.parent.y}), dim->transform().WorldRect())
            << "a screen fill reaches past the frame to the screen's edges";
    }
}

TEST_F(DisplayFittingTest, CameraSizeAdjusterUsesItsOwnFieldsAndAGivenCamera) {
    engine.screenSize = {1440, 3040};
    Camera* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Camera>();
    GameObject* object = CameraObject("Adjuster");
    auto* adjuster = object->AddComponent<CameraSizeAdjuster>();
    adjuster->m_Camera = elsewhere;
    adjuster->m_ReferenceResolution = {720, 1280};
    // Half the reference height is 1280 / 200 / 2 = 3.2 units, less than the 3.8 that the width
    // needs on this screen.
    adjuster->m_ReferencePixelsPerUnit = 200;
    object->SetActive(true);
    // rw = 3.6, aspect = 1440/3040: 3.6 / (2 x aspect) = 3.8.
    EXPECT_NEAR(3.8f, elsewhere->orthographicSize, EPS);
    // 5 is the size a camera starts with.
    EXPECT_EQ(5, object->GetComponent<Camera>()->orthographicSize) << "its own camera untouched";

    // Width mode keeps this reference's width: again 3.6 across, whatever the screen's pixels.
    adjuster->m_MatchMode = MatchMode::Width;
    adjuster->m_NeedFit = false;
    // Twice the pixels in both directions, so the aspect is the same and so is the expected size.
    engine.screenSize = {2880, 6080};
    // Called by hand, since changing the fields or the screen after activation does not fit the
    // camera again.
    adjuster->Adjust();
    EXPECT_NEAR(3.8f, elsewhere->orthographicSize, EPS);
}

TEST_F(DisplayFittingTest, TheCameraIsFittedOnceAndNotAgainWhenTheScreenChanges) {
    engine.screenSize = {1440, 3040};
    GameObject* object = CameraObject("Adjusted");
    object->AddComponent<CameraSizeAdjuster>();
    object->SetActive(true);
    engine.screenSize = {1536, 2048};
    engine.Frame(1.0 / 60, nullptr);
    // A new fitting on the second screen would give 5.12, so 6.08 is still the size from
    // activation. The canvas setter differs here: it follows the screen.
    EXPECT_NEAR(6.08f, object->GetComponent<Camera>()->orthographicSize, EPS);
}

TEST_F(DisplayFittingTest, AComponentWithoutACameraWarnsAndGoesOn) {
    testing_support::LogCapture log;
    GameObject* object = GameObject::Create("No camera");
    object->AddComponent<CameraSizeAdjuster>();
    object->AddComponent<Quillfen::CameraOrthographicSetter>();
    object->AddComponent<Quillfen::ControllingCameraAspectScript>();
    // The aspect script looks for its camera only when it starts, so its warning needs a frame.
    // Each of the three components warns once.
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(3, log.Count(engine::LogLevel::Warning));
}

TEST_F(DisplayFittingTest, CameraSizeAdjusterLeavesTheCameraOnAnEmptyScreen) {
    testing_support::LogCapture log;
    engine.screenSize = {0, 0};
    // A screen of 0 x 0 has no aspect to divide by, so the camera keeps the size it started with
    // and there is one warning.
    EXPECT_EQ(5, AdjustedSize(MatchMode::Height, true));
    EXPECT_EQ(1, log.Count(engine::LogLevel::Warning));
}

TEST_F(DisplayFittingTest, ANotchIsASafeAreaLessTallThanTheScreen) {
    struct Case {
        const char* what;
        Rect safeArea;
        bool notch;
    };
    // Only the height counts: 2400 and 2432 are less than 2532, wherever the missing strip lies,
    // while a narrower area of full height is no notch.
    const Case cases[] = {
        {"the whole screen", {0, 0, 1170, 2532}, false},
        {"a notch at the top", {0, 0, 1170, 2400}, true},
        {"a home bar at the bottom", {0, 100, 1170, 2432}, true},
        {"cut at the sides only", {50, 0, 1070, 2532}, false},
    };
    engine.screenSize = {1170, 2532};
    // Has to come before the loop, which sets a safe area that stays with the engine.
    EXPECT_FALSE(Quillfen::SafeNotch::IsIOSNotchDesign()) << "no safe area given";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.SetSafeArea(c.safeArea);
        EXPECT_EQ(c.notch, Quillfen::SafeNotch::IsIOSNotchDesign());
    }
}

}  // namespace
