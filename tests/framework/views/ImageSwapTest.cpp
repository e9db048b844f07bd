/*
 * Checks two components that switch between an \"on\" and an \"off\" sprite, one for a UI image
 * and one for a sprite renderer. State flows both ways: on the first frame a swap takes its state
 * from the sprite being shown, and afterwards SetSprite changes the sprite and the state together.
 * The tests therefore assign both sprites before they run a frame or call a setter.
 */
#include "framework/views/ImageSwap.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/views/SpriteSwap.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Texture;

class SwapTest : public testing::Test {
protected:
    engine::Engine engine;
    // The two sprites differ in size, and so a resize shows which one it was taken from.
    std::shared_ptr<Sprite> on = Sprite::Create(Texture::Create(30, 20));
    std::shared_ptr<Sprite> off = Sprite::Create(Texture::Create(8, 8));
};

TEST_F(SwapTest, ImageSwapReadsItsStateFromTheImageWhenItStarts) {
    for (bool showingOn : {true, false}) {
        SCOPED_TRACE(showingOn);
        GameObject* o = GameObject::Create("swap");
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = showingOn ? on : off;
        auto* swap = o->AddComponent<Quillfen::ImageSwap>();
        swap->activatedSprite = on;
        swap->deadtivatedSprite = off;
        // The sprites are assigned after AddComponent, so the state can be compared with them no
        // earlier than this first frame.
        engine.Frame(1.0 / 60, nullptr);
        EXPECT_EQ(showingOn, swap->IsActive());
        EXPECT_EQ(image, swap->Image());
    }
}

TEST_F(SwapTest, ImageSwapShowsTheChosenSpriteAndResizesOnlyWhenAsked) {
    GameObject* o = GameObject::Create("swap");
    auto* image = o->AddComponent<engine::Image>();
    // This size matches neither sprite, which makes an unwanted resize visible.
    o->transform().sizeDelta = {50, 60};
    auto* swap = o->AddComponent<Quillfen::ImageSwap>();
    swap->activatedSprite = on;
    swap->deadtivatedSprite = off;

    // No frame runs in this test, so SetSprite has to work on a component that has not been
    // started by one.
    swap->SetSprite(false, false);
    EXPECT_EQ(off, image->sprite);
    EXPECT_FALSE(swap->IsActive());
    EXPECT_EQ(engine::Vector2(50, 60), o->transform().sizeDelta);

    swap->SetSprite(true, true);
    EXPECT_EQ(on, image->sprite);
    EXPECT_TRUE(swap->IsActive());
    EXPECT_EQ(engine::Vector2(30, 20), o->transform().sizeDelta);

    swap->SetdeadtivateSprite();
    EXPECT_EQ(off, image->sprite);
    EXPECT_FALSE(swap->IsActive());
    swap->SetAactiveSprite();
    EXPECT_EQ(on, image->sprite);
    EXPECT_EQ(engine::Vector2(30, 20), o->transform().sizeDelta);
}

TEST_F(SwapTest, ASwapWithNothingToShowWarnsAndKeepsItsState) {
    // Capturing begins before the components exist, so the count of two at the end covers their
    // first frame as well as both SetSprite calls.
    testing_support::LogCapture log;
    GameObject* o = GameObject::Create("bare");
    auto* image = o->AddComponent<Quillfen::ImageSwap>();
    auto* sprite = o->AddComponent<Quillfen::SpriteSwap>();
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_FALSE(image->IsActive());
    image->SetSprite(true, true);
    sprite->SetSprite(true);
    // The flag follows the request even though the object was given neither an image nor a
    // renderer: it was false after the first frame and is true now.
    EXPECT_TRUE(image->IsActive());
    EXPECT_TRUE(sprite->IsActive());
    EXPECT_EQ(2, log.Count(engine::LogLevel::Warning));
}

TEST_F(SwapTest, SpriteSwapSwitchesTheRendererOnItsObject) {
    GameObject* o = GameObject::Create("swap");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = on;
    auto* swap = o->AddComponent<Quillfen::SpriteSwap>();
    swap->activatedSprite = on;
    swap->deadtivatedSprite = off;
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_TRUE(swap->IsActive());
    // The renderer is found on the swap's own object; the test never assigns it.
    EXPECT_EQ(renderer, swap->GetRenderer());

    swap->SetSprite(false);
    EXPECT_EQ(off, renderer->sprite);
    EXPECT_FALSE(swap->IsActive());
}

}  // namespace
