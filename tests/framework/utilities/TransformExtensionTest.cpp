/*
 * Runs the two name searches over one small tree, then the single-coordinate setters over a scaled
 * child. The tree repeats the names \"target\" and \"root\" at different depths, so each search
 * order gives a different answer for the same name. The setter test is one long sequence: each
 * expectation includes the values left by the calls before it, so its steps cannot be reordered
 * freely.
 */
#include "framework/utilities/TransformExtension.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::GameObject;

// root
//   a
//     target (deep)
//   target (shallow)
//     root (a descendant named like the root)
class FindChildTest : public testing::Test {
protected:
    FindChildTest() {
        root = GameObject::Create("root");
        GameObject* a = GameObject::Create("a", root);
        deep = GameObject::Create("target", a);
        shallow = GameObject::Create("target", root);
        namesake = GameObject::Create("root", shallow);
        // The deep target sits under an inactive object, so the depth-first test also shows that
        // the search enters inactive branches.
        a->SetActive(false);
    }
    engine::Engine engine;
    GameObject* root;
    GameObject* deep;
    GameObject* shallow;
    GameObject* namesake;
};

TEST_F(FindChildTest, BreadthFirstFindsTheShallowestAndStartsWithTheParent) {
    // Level by level, both children of the root come before any grandchild, so the target at depth
    // 1 wins over the one at depth 2 although branch a was created first.
    EXPECT_EQ(shallow, TransformExtension::FindChildBFS(root, "target"));
    EXPECT_EQ(root, TransformExtension::FindChildBFS(root, "root"));
    // Names are compared with case.
    EXPECT_EQ(nullptr, TransformExtension::FindChildBFS(root, "Target"));
    EXPECT_EQ(nullptr, TransformExtension::FindChildBFS(nullptr, "root"));
}

TEST_F(FindChildTest, DepthFirstFindsTheFirstBranchAndNeverTheParent) {
    EXPECT_EQ(deep, TransformExtension::FindChildDFS(root, "target"));
    EXPECT_EQ(namesake, TransformExtension::FindChildDFS(root, "root"));
    // The start object has the right name but no children, and the depth-first search does not
    // match the start itself.
    EXPECT_EQ(nullptr, TransformExtension::FindChildDFS(namesake, "root"));
    EXPECT_EQ(nullptr, TransformExtension::FindChildDFS(nullptr, "root"));
}

TEST(TransformExtensionTest, EachSetterReplacesOneCoordinate) {
    engine::Engine e;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().anchoredPosition = {100, 200};
    parent->transform().localScale = {2, 2, 1};
    GameObject* o = GameObject::Create("o", parent);
    auto& t = o->transform();
    t.anchoredPosition = {10, 20};
    t.localZ = 3;
    t.localScale = {1, 2, 3};

    TransformExtension::SetPositionX(t, 150);  // world: 100 + 2 * 25
    // Only x was set, so y is still 200 + 2 * 20 = 240 through the parent's offset and scale.
    EXPECT_EQ(engine::Vector3(150, 240, 3), t.position());
    TransformExtension::SetPositionY(t, 260);
    EXPECT_EQ(engine::Vector3(150, 260, 3), t.position());
    TransformExtension::SetLocalPositionX(t, 5);
    // The local y of 30 comes from the world y set above: (260 - 200) / 2.
    EXPECT_EQ(engine::Vector3(5, 30, 3), t.localPosition());
    TransformExtension::SetLocalPositionY(t, 6);
    TransformExtension::SetLocalPositionZ(t, 7);
    EXPECT_EQ(engine::Vector3(5, 6, 7), t.localPosition());
    TransformExtension::SetPositionZ(t, 8);
    EXPECT_EQ(engine::Vector3(5, 6, 8), t.localPosition());
    TransformExtension::SetLocalScaleX(t, 4);
    TransformExtension::SetLocalScaleZ(t, 6);
    EXPECT_EQ(engine::Vector3(4, 2, 6), t.localScale);
    TransformExtension::SetLocalScaleY(t, 5);
    EXPECT_EQ(engine::Vector3(4, 5, 6), t.localScale);
    TransformExtension::SetAnchoredPositionX(t, -1);
    EXPECT_EQ(engine::Vector2(-1, 6), t.anchoredPosition);
    TransformExtension::SetAnchoredPositionY(t, -2);
    EXPECT_EQ(engine::Vector2(-1, -2), t.anchoredPosition);
}

}  // namespace
