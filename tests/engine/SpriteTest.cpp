/*
 * Checks that Sprite::Create keeps the texture, pixel rectangle and pivot it is given, falls back
 * to the whole texture and a centred pivot when they are left out, and throws
 * std::invalid_argument for a null texture or a rectangle that is empty, negative or not fully
 * inside the texture.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sprite, KeepsTextureRectAndPivot) {
    auto texture = Texture::Create(8, 4);
    auto sprite = Sprite::Create(texture, Rect{2, 1, 4, 3}, Vector2{0, 1});
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetRect(), (Rect{2, 1, 4, 3}));
    EXPECT_EQ(sprite->GetPivot(), Vector2(0, 1));
    EXPECT_EQ(sprite->NativeSize(), Vector2(4, 3));
}

TEST(Sprite, DefaultsToTheCentreAndTheWholeTexture) {
    auto texture = Texture::Create(5, 7);
    EXPECT_EQ(Sprite::Create(texture, Rect{0, 0, 1, 1})->GetPivot(), Vector2(0.5f, 0.5f));
    auto whole = Sprite::Create(texture);
    EXPECT_EQ(whole->GetRect(), (Rect{0, 0, 5, 7}));
    EXPECT_EQ(whole->GetPivot(), Vector2(0.5f, 0.5f));
}

TEST(Sprite, RefusesAMissingTextureOrARectangleOutsideIt) {
    auto texture = Texture::Create(4, 4);
    EXPECT_THROW(Sprite::Create(nullptr, Rect{0, 0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr), std::invalid_argument);
    // In the 4 by 4 texture the last two rectangles start inside but end outside: 3 + 2 = 5 across
    // and 2 + 3 = 5 up.
    for (Rect r : {Rect{0, 0, 0, 1}, Rect{0, 0, 1, -1}, Rect{-1, 0, 2, 2}, Rect{3, 0, 2, 1},
                   Rect{0, 2, 1, 3}}) {
        SCOPED_TRACE(testing::Message()
                     << r.x << ", " << r.y << ", " << r.width << ", " << r.height);
        EXPECT_THROW(Sprite::Create(texture, r), std::invalid_argument);
    }
}

}  // namespace
}  // namespace engine
