/*
 * Checks the recipes from which the game's sounds are made: their names, loudness, length and
 * repeatability. The tests go through SoundRecipes::All(), so a new recipe is covered as soon as
 * it is listed there.
 */
#include "tools/sounds/SoundRecipes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Quillfen::Palomir::Sounds {
namespace {

TEST(SoundRecipes, MakesEverySoundTheGamePlays) {
    std::set<std::string> names;
    for (const SoundRecipes::Recipe& recipe : SoundRecipes::All())
        names.insert(recipe.name);
    // Compares both ways: a missing sound fails, and so does an extra one, so this list must grow
    // with the recipes.
    EXPECT_EQ(names, (std::set<std::string>{"bgm", "button", "wrong", "clear", "fail"}));
}

TEST(SoundRecipes, EverySoundIsAsLoudAsTheOthersAndNeverClips) {
    for (const SoundRecipes::Recipe& recipe : SoundRecipes::All()) {
        SCOPED_TRACE(recipe.name);
        const Synth synth = SoundRecipes::Render(recipe);
        // The level is measured at the loudest part, so silence around a short effect does not
        // count against it.
        EXPECT_NEAR(synth.LoudestRms(), SoundRecipes::LEVEL_RMS, 0.01f);
        EXPECT_LE(synth.Peak(), SoundRecipes::CEILING);
    }
}

TEST(SoundRecipes, MusicLoopsForAtLeastThirtySecondsAndEffectsStayShort) {
    for (const SoundRecipes::Recipe& recipe : SoundRecipes::All()) {
        SCOPED_TRACE(recipe.name);
        const float seconds = recipe.make().Seconds();
        if (recipe.name == "bgm")
            EXPECT_GE(seconds, 30.0f);
        else
            EXPECT_LE(seconds, 2.0f);
    }
}

// The build renders the sounds afresh each time; the same recipe must give the same file.
TEST(SoundRecipes, RendersTheSameBytesEveryTime) {
    for (const SoundRecipes::Recipe& recipe : SoundRecipes::All()) {
        SCOPED_TRACE(recipe.name);
        // Renders twice and compares the encoded files, so any noise in a recipe must come out the
        // same each time.
        EXPECT_EQ(SoundRecipes::Render(recipe).EncodeWav(),
                  SoundRecipes::Render(recipe).EncodeWav());
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::Sounds
