/*
 * Checks the world rectangle SpriteRenderer reports for a 200 by 100 pixel sprite under several
 * pivots and scales, and for a renderer that has no sprite. Both tests construct an Engine before
 * they create objects.
 */
#include "engine/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture;

TEST(SpriteRendererTest, BoundsPlaceTheSpritesPivotAtTheObject) {
    engine::Engine e;
    auto texture = Texture::Create(200, 100);
    struct Case {
        const char* name;
        engine::Vector2 pivot;
        engine::Vector3 scale;
        Rect bounds;
    };
    // At scale 1 the sprite measures 2 by 1 units, so 100 pixels make one unit. The centred pivot
    // puts the corner at 3 - 1 = 2 and 3 - 0.5 = 2.5. The mirrored sprite runs left from 3 to 1,
    // yet its width stays positive.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {1, 1, 1}, {2, 2.5f, 2, 1}},
        {"bottom left", {0, 0}, {1, 1, 1}, {3, 3, 2, 1}},
        {"scaled", {0.5f, 0}, {2, 3, 1}, {1, 3, 4, 3}},
        {"mirrored", {0, 0}, {-1, 1, 1}, {1, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create(c.name);
        o->transform().anchoredPosition = {3, 3};
        o->transform().localScale = c.scale;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(texture, {0, 0, 200, 100}, c.pivot);
        EXPECT_EQ(c.bounds, r->bounds());
    }
}

TEST(SpriteRendererTest, WithoutASpriteTheBoundsAreAPointAtTheObject) {
    engine::Engine e;
    GameObject* o = GameObject::Create("empty");
    o->transform().anchoredPosition = {1, -2};
    EXPECT_EQ((Rect{1, -2, 0, 0}), o->AddComponent<SpriteRenderer>()->bounds());
}

}  // namespace
