/*
 * Checks helpers for clamping a point, working out what an orthographic camera covers, and
 * shuffling a list. The shuffles mostly use seeded generators so that the results can be repeated.
 */
#include "framework/utilities/ExtensionMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::Vector2;

// The rect is given as position and size, so x runs from 10 to 40 and y from 20 to 60. Both edges
// belong to it: (40, 19) keeps its x and only y moves.
TEST(ExtensionMethodTest, ClampPointKeepsThePointInsideTheRect) {
    const engine::Rect rect{10, 20, 30, 40};
    struct Case {
        Vector2 in, out;
    };
    const Case cases[] = {
        {{15, 25}, {15, 25}}, {{0, 0}, {10, 20}},  {{100, 100}, {40, 60}},
        {{40, 19}, {40, 20}}, {{5, 70}, {10, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
        EXPECT_EQ(c.out, ExtensionMethod::ClampPoint(rect, c.in));
    }
}

// The orthographic size is half the height, so 4 gives a height of 8 and a width of 8 * 1080 /
// 1920 = 4.5. Counting the half-wide viewport would give 2.25.
TEST(ExtensionMethodTest, OrthographicBoundsAreCentredOnTheCameraWithTheScreensShape) {
    engine::Engine e;
    e.screenSize = {1080, 1920};
    engine::GameObject* o = engine::GameObject::Create("Camera");
    o->transform().anchoredPosition = {1, 2};
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = 4;
    camera->rect = {0.5f, 0, 0.5f, 1};  // the viewport does not change the screen's shape here
    const engine::Rect bounds = ExtensionMethod::OrthographicBounds(*camera);
    EXPECT_FLOAT_EQ(4.5f, bounds.width);
    EXPECT_FLOAT_EQ(8, bounds.height);
    EXPECT_FLOAT_EQ(1, bounds.center().x);
    EXPECT_FLOAT_EQ(2, bounds.center().y);
}

TEST(ExtensionMethodTest, ShuffleKeepsTheElementsAndRepeatsWithTheSameSource) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> again = list;
    std::mt19937 a(7), b(7);
    ExtensionMethod::Shuffle(list, a);
    ExtensionMethod::Shuffle(again, b);
    EXPECT_EQ(list, again);
    // Sorting afterwards shows that no element was lost or doubled.
    std::sort(list.begin(), list.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), list);

    std::vector<int> empty, one{9};
    ExtensionMethod::Shuffle(empty);
    ExtensionMethod::Shuffle(one);
    EXPECT_EQ(std::vector<int>{9}, one);
}

// With 6000 runs over six orders, each is expected about 1000 times. The limits allow 150 either
// way, about five standard deviations, so an even shuffle has ample room.
TEST(ExtensionMethodTest, ShuffleReachesEveryOrderAboutEquallyOften) {
    // A shuffle that never leaves an element in place, or favours one, shows up as a missing
    // or a lopsided order among the six of three elements.
    std::mt19937 random(12345);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{0, 1, 2};
        ExtensionMethod::Shuffle(list, random);
        ++seen[list];
    }
    // A missing order has no entry in the map, so the loop below could not notice it.
    ASSERT_EQ(6u, seen.size());
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

}  // namespace
