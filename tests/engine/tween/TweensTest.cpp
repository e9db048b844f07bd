/*
 * Runs each rectangle tween for one second on a fresh child object and checks the part it moves at
 * half time and at the end. A case pairs a function that starts the tween with one that reads the
 * affected part back, widened to a Vector3, so one loop serves them all. Whole vectors are
 * compared, which also shows that a tween of one axis leaves the other alone.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweensTest = TweenFixture;

TEST_F(TweensTest, EachMovesItsOwnPartOfTheRectangle) {
    struct Case {
        const char* name;
        std::function<TweenPtr(RectTransform&)> start;
        std::function<Vector3(const RectTransform&)> read;
        Vector3 end;
    };
    const Case cases[] = {
        {"anchored position",
         [](RectTransform& r) {
             return Tweens::AnchorPos(r, {40, -20}, 1);
         },
         [](const RectTransform& r) { return Vector3(r.anchoredPosition); },
         {40, -20, 0}},
        {"anchored x",
         [](RectTransform& r) { return Tweens::AnchorPosX(r, 40, 1); },
         [](const RectTransform& r) { return Vector3(r.anchoredPosition); },
         {40, 8, 0}},
        {"anchored y",
         [](RectTransform& r) { return Tweens::AnchorPosY(r, 40, 1); },
         [](const RectTransform& r) { return Vector3(r.anchoredPosition); },
         {6, 40, 0}},
        {"world position",
         [](RectTransform& r) {
             return Tweens::Move(r, {100, 50, 0}, 1);
         },
         [](const RectTransform& r) { return r.position(); },
         {100, 50, 0}},
        {"size",
         [](RectTransform& r) {
             return Tweens::Size(r, {300, 10}, 1);
         },
         [](const RectTransform& r) { return Vector3(r.sizeDelta); },
         {300, 10, 0}},
        {"scale",
         [](RectTransform& r) {
             return Tweens::Scale(r, {0, 0, 0}, 1);
         },
         [](const RectTransform& r) { return r.localScale; },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under a scaled parent, so world and local placement differ.
        GameObject* parent = GameObject::Create("parent");
        parent->transform().localScale = {2, 2, 1};
        GameObject* child = GameObject::Create("child", parent);
        RectTransform& rect = child->transform();
        rect.anchoredPosition = {6, 8};
        // The start is read through the same function, before the tween runs. For the anchored x
        // case it is (6, 8) and the end is (40, 8), so half way must be (23, 8).
        const Vector3 from = c.read(rect);
        c.start(rect)->SetEase(Ease::Linear);
        // Half of a linear second, so the value must be the plain mean of start and end. For the
        // world position this holds in world units, though the parent's scale of 2 halves the
        // local distance.
        Frames(30);
        const Vector3 half = c.read(rect);
        EXPECT_NEAR(half.x, (from.x + c.end.x) / 2, 1e-3f);
        EXPECT_NEAR(half.y, (from.y + c.end.y) / 2, 1e-3f);
        EXPECT_NEAR(half.z, (from.z + c.end.z) / 2, 1e-3f);
        Frames(30);
        const Vector3 end = c.read(rect);
        EXPECT_NEAR(end.x, c.end.x, 1e-3f);
        EXPECT_NEAR(end.y, c.end.y, 1e-3f);
        EXPECT_NEAR(end.z, c.end.z, 1e-3f);
        GameObject::Destroy(parent);
        Frames(1);
    }
}

}  // namespace
}  // namespace engine
