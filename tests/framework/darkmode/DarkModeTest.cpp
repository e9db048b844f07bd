/*
 * Covers the switch itself, without components: what listeners hear, how long a value lasts and
 * how a sprite pair reads it. Listeners write tagged entries into one shared list, which shows the
 * order as well as the values. The switch and its event are static, so the fixture takes its own
 * listeners out again, and ending the engine's run returns the switch to light.
 */
#include "framework/darkmode/DarkMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "framework/darkmode/DarkModeSprite.h"

namespace {

using Quillfen::DarkMode;

class DarkModeTest : public testing::Test {
protected:
    // The callbacks hold the fixture and write into its list, while the static event outlives it.
    // They must be removed before the members go.
    ~DarkModeTest() override {
        for (auto id : subscriptions)
            DarkMode::DrakModeChangeAction.Remove(id);
    }
    void Listen(const std::string& tag) {
        subscriptions.push_back(DarkMode::DrakModeChangeAction.Add(
            [this, tag](bool dark) { heard.push_back(tag + (dark ? ":dark" : ":light")); }));
    }

    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
    std::vector<engine::Event<bool>::Id> subscriptions;
    std::vector<std::string> heard;
};

TEST_F(DarkModeTest, EverySetIsBroadcastInOrderOfSubscriptionEvenWithoutAChange) {
    EXPECT_FALSE(DarkMode::UseDarkMode());
    Listen("a");
    Listen("b");
    DarkMode::SetUseDarkMode(false);
    DarkMode::SetUseDarkMode(true);
    DarkMode::SetUseDarkMode(true);
    EXPECT_TRUE(DarkMode::UseDarkMode());
    // Two listeners and three sets give six entries. The first set repeats the light look and the
    // last repeats the dark one, and both are still sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:light", "b:light", "a:dark", "b:dark", "a:dark",
                                               "b:dark"}));
}

TEST_F(DarkModeTest, TheSwitchIsLightAgainInTheNextRun) {
    DarkMode::SetUseDarkMode(true);
    // Destroying the engine ends the run, and the switch is read afterwards with no engine alive.
    engineOwner.reset();
    EXPECT_FALSE(DarkMode::UseDarkMode());

    // And again for a run after that one.
    engineOwner = std::make_unique<engine::Engine>();
    DarkMode::SetUseDarkMode(true);
    engineOwner.reset();
    EXPECT_FALSE(DarkMode::UseDarkMode());
}

TEST_F(DarkModeTest, DarkModeSpriteShowsTheSpriteOfTheCurrentLook) {
    auto texture = engine::Texture::Create(2, 2);
    // Both sprites share a texture but are separate objects. The pair subscribes to nothing
    // visible here: the switch is consulted when the sprite is asked for.
    Quillfen::DarkModeSprite pair{engine::Sprite::Create(texture), engine::Sprite::Create(texture)};
    EXPECT_EQ(pair.ActiveModeSprite(), pair.lightModeSprite);
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(pair.ActiveModeSprite(), pair.darkModeSprite);
    DarkMode::SetUseDarkMode(false);
    EXPECT_EQ(pair.ActiveModeSprite(), pair.lightModeSprite);
}

}  // namespace
