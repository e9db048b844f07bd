/*
 * Checks how a canvas turns layout units into screen pixels: first the scale factor by itself,
 * then the rectangles that follow from it. The expected numbers rest on a reference size of 576 x
 * 1024, at which one unit is one pixel, and y runs upwards from the bottom of the screen. Tests
 * that change the screen or the scale call ForceLayout before they read rectangles, so that the
 * canvas has been refitted.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;

void ExpectRectNear(const Rect& expected, const Rect& actual) {
    EXPECT_NEAR(expected.x, actual.x, 0.01f);
    EXPECT_NEAR(expected.y, actual.y, 0.01f);
    EXPECT_NEAR(expected.width, actual.width, 0.01f);
    EXPECT_NEAR(expected.height, actual.height, 0.01f);
}

TEST(CanvasScalerTest, BlendsWidthAndHeightRatiosOnALogScale) {
    struct Case {
        Vector2Int screen;
        float match;
        float scale;
    };
    // At 1440 x 3040 the ratios are 1440 / 576 = 2.5 and 3040 / 1024 = 2.96875. A match of 0 takes
    // the first and 1 the second, while 0.5 gives sqrt(2.5 * 2.96875) = 2.72431, where the average
    // would be 2.73438.
    const Case cases[] = {
        {{576, 1024}, 0, 1},
        {{1080, 1920}, 0, 1.875f},
        {{1080, 1920}, 1, 1.875f},
        {{1440, 3040}, 0, 2.5f},
        {{1440, 3040}, 1, 2.96875f},
        // Half way is the geometric mean of the two ratios, not their average.
        {{1440, 3040}, 0.5f, 2.72431f},
        {{1536, 2048}, 0, 2.66667f},
        {{1536, 2048}, 1, 2},
        // Out-of-range factors are clamped.
        {{1536, 2048}, 3, 2},
        {{1536, 2048}, -1, 2.66667f},
        // An empty screen (a minimised window) does not divide by zero.
        {{0, 0}, 0, 1},
    };
    engine::Engine engine;
    auto* scaler = engine::GameObject::Create("c")->AddComponent<engine::CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(c.scale, scaler->ScaleFactorFor(c.screen), 1e-4f);
    }
}

class CanvasTest : public uitest::UiFixture {};

TEST_F(CanvasTest, MapsLayoutRectanglesToScreenRectangles) {
    struct Case {
        const char* name;
        Vector2Int screen;
        float match;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect world;
    };
    // For the top left case the scale is 1440 / 576 = 2.5. The pivot sits 10 units right of the
    // corner and 20 below it, at (25, 3040 - 50) pixels. The box of 250 x 125 hangs from there, so
    // its lower edge is at 2990 - 125 = 2865.
    const Case cases[] = {
        {"centred at reference size",
         {576, 1024},
         0,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {238, 487, 100, 50}},
        {"centred at twice the size",
         {1152, 2048},
         0,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {476, 974, 200, 100}},
        {"stretched with margins",
         {1152, 2048},
         0,
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {20, 40, 1112, 1968}},
        {"top left on a tall phone keeping the width",
         {1440, 3040},
         0,
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {25, 2865, 250, 125}},
        {"bottom right on a tall phone keeping the height",
         {1440, 3040},
         1,
         {1, 0},
         {1, 0},
         {1, 0},
         {-5, 8},
         {60, 40},
         {1247.03125f, 23.75f, 178.125f, 118.75f}},
        {"stretched across a wide screen",
         {1536, 2048},
         1,
         {0, .5f},
         {1, .5f},
         {.5f, 0},
         {0, 100},
         {-68, 200},
         {68, 1224, 1400, 400}},
    };
    auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>();
    // One child serves all cases, which works because each case sets the same five layout fields
    // again.
    engine::GameObject* child = engine::GameObject::Create("child", canvasObject);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screenSize = c.screen;
        scaler->matchWidthOrHeight = c.match;
        auto& t = child->transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchoredPosition;
        t.sizeDelta = c.sizeDelta;
        engine.ForceLayout();
        ExpectRectNear(c.world, t.WorldRect());
        // The canvas's own rectangle has to cover the whole screen at any scale, since its size in
        // units is the screen divided by that scale.
        ExpectRectNear({0, 0, static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)},
                       canvasObject->transform().WorldRect());
    }
}

TEST_F(CanvasTest, DeepNestingPlacesEveryLevelByItsParent) {
    // Forty levels, each stretched over its parent less 2 x 4 pixels and moved 1 pixel right:
    // deeper than the transform's walk up the tree holds at once.
    engine.ForceLayout();
    engine::GameObject* parent = canvasObject;
    std::vector<engine::GameObject*> levels;
    for (int level = 1; level <= 40; ++level) {
        engine::GameObject* o = engine::GameObject::Create("Level", parent);
        engine::RectTransform& t = o->transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {-2, -4};
        t.anchoredPosition = {1, 0};
        levels.push_back(o);
        parent = o;
    }
    for (const int level : {1, 31, 32, 33, 40}) {
        SCOPED_TRACE(level);
        const float k = static_cast<float>(level);
        const float width = 576 - 2 * k, height = 1024 - 4 * k;
        // Each level is centred in its parent and shifted by 1, so its centre is at x = 288 +
        // level while y stays at 512. Level 40 is 496 x 864 and starts at (328 - 248, 512 - 432) =
        // (80, 80).
        ExpectRectNear({288 + k - width / 2, 512 - height / 2, width, height},
                       levels[static_cast<size_t>(level - 1)]->transform().WorldRect());
    }
}

TEST_F(CanvasTest, RefitsWhenTheScreenChangesAndReportsItsScale) {
    engine.ForceLayout();
    EXPECT_FLOAT_EQ(1, canvas->scaleFactor());
    engine.screenSize = {1152, 2048};
    engine.ForceLayout();
    EXPECT_FLOAT_EQ(2, canvas->scaleFactor());
    // The size is in layout units: twice the pixels at twice the scale is still 576 x 1024.
    EXPECT_EQ((Vector2{576, 1024}), canvasObject->transform().size());
}

TEST_F(CanvasTest, WithoutAScalerUsesTheScaleItWasGiven) {
    engine::GameObject* o = engine::GameObject::Create("plain");
    auto* plain = o->AddComponent<engine::Canvas>();
    // No scaler overwrites this factor. The 576 x 1024 screen divided by 4 gives 144 x 256 units,
    // while the pixel rectangle remains the full screen.
    plain->SetScaleFactor(4);
    engine.ForceLayout();
    EXPECT_FLOAT_EQ(4, plain->scaleFactor());
    ExpectRectNear({0, 0, 576, 1024}, o->transform().WorldRect());
    EXPECT_EQ((Vector2{144, 256}), o->transform().size());
}

TEST_F(CanvasTest, OfFindsTheNearestCanvasAbove) {
    // The search starts two levels below the canvas and has to climb past an object that holds
    // none; an object outside a canvas yields null.
    engine::GameObject* deep = MakeRect("b", MakeRect("a", nullptr, {0, 0, 10, 10}), {0, 0, 5, 5});
    EXPECT_EQ(canvas, engine::Canvas::Of(deep));
    EXPECT_EQ(nullptr, engine::Canvas::Of(engine::GameObject::Create("loose")));
}

}  // namespace
