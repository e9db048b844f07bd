/*
 * Follows a stage's unique key such as "10_tree" from its split into size and key, through the
 * picture path built from them, to the sprite looked up and kept. The splitting and joining are
 * static calls on plain strings. The lookup tests write pictures through the fixture, ask a
 * controller of their own for them, and count the warnings in the captured log.
 */
#include "game/catalogue/NormalNonogramController.h"

#include <gtest/gtest.h>

#include "tests/game/catalogue/CatalogueFixture.h"

namespace Quillfen::Palomir {
namespace {

using testing_catalogue::CatalogueFixture;

// "5__x" splits at the underscores into "5", an empty part and "x", so the key is empty while the
// size still reads. "heart" has no underscore: all of it is taken as the size, which reads as 20,
// and no key is left.
TEST(NormalNonogramController, SplitsAUniqueKeyIntoStageKeyAndSize) {
    struct Case {
        const char* uniqueKey;
        const char* key;
        int size;
    } cases[] = {
        {"5_heart", "heart", 5},
        {"10_tree", "tree", 10},
        {"15_fish", "fish", 15},
        {"20_star", "star", 20},
        // Only the exact numbers 5, 10 and 15 name their sizes; anything else reads as 20.
        {"7_odd", "odd", 20},
        {"05_zero", "zero", 20},
        {"abc_key", "key", 20},
        // A third part is ignored.
        {"10_abc_x", "abc", 10},
        {"5__x", "", 5},
        {"heart", "", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueKey);
        int size = 0;
        EXPECT_EQ(NormalNonogramController::UniqueKeyDivideKeyAndSizeType(c.uniqueKey, size),
                  c.key);
        EXPECT_EQ(size, c.size);
    }
}

// "7_k" in colour reads as size 20 and key "k"; the colour letter "a" then goes straight after the
// key, giving "NormalMap/20/ka".
TEST(NormalNonogramController, PicturePathsJoinFolderSizeAndColourLetter) {
    struct Case {
        const char* uniqueKey;
        bool color;
        const char* path;
    } cases[] = {
        {"10_abc", false, "NormalMap/10/abcb"},
        {"10_abc", true, "NormalMap/10/abca"},
        {"7_k", true, "NormalMap/20/ka"},
        {"5_a_b", false, "NormalMap/5/ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueKey);
        EXPECT_EQ(NormalNonogramController::GetStageImageResourcePath(c.uniqueKey, c.color),
                  c.path);
    }
    EXPECT_EQ(NormalNonogramController::KeyJoinColorKey("k", true), "ka");
    EXPECT_EQ(NormalNonogramController::KeyJoinColorKey("k", false), "kb");
}

using NormalNonogramControllerLookup = CatalogueFixture;

TEST_F(NormalNonogramControllerLookup, AMissingPictureConsultsTheStoreOnce) {
    NormalNonogramController controller;
    EXPECT_EQ(controller.GetSprite("5_heart", false), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // Even a picture that appears later is not looked up again in this run.
    WritePicture("NormalMap/5/heartb", 5, 5);
    // The null result is the proof here: a second lookup would find the picture just written and
    // add no warning, so the count alone could not tell.
    EXPECT_EQ(controller.GetSprite("5_heart", false), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(controller.stageBlackSprites.count("5_heart"), 1u);

    // The colour picture has a cache of its own.
    EXPECT_EQ(controller.GetSprite("5_heart", true), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(NormalNonogramControllerLookup, APictureIsLoadedOnceAndKept) {
    // The picture lies in folder 20 because the 7 of "7_odd" reads as 20.
    WritePicture("NormalMap/20/oddb", 20, 20);
    NormalNonogramController controller;
    auto first = controller.GetSprite("7_odd", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTexture()->Width(), 20);
    EXPECT_EQ(controller.GetSprite("7_odd", false), first);
}

TEST_F(NormalNonogramControllerLookup, AStageIsAvailableWhenItsKeyAndBothPicturesAreWhole) {
    WritePicture("NormalMap/5/hearta", 5, 5);
    WritePicture("NormalMap/5/heartb", 5, 5);
    WritePicture("NormalMap/10/treea", 10, 10);
    WritePicture("NormalMap/10/treeb", 5, 5);
    WritePicture("NormalMap/15/fishb", 15, 15);
    WritePicture("NormalMap/20/cata", 20, 20);
    WritePicture("NormalMap/20/catb", 20, 20);
    // These two belong to an empty key: "_" reads as size 20 with no key, so its paths are the
    // folder and the colour letter alone.
    WritePicture("NormalMap/20/a", 20, 20);
    WritePicture("NormalMap/20/b", 20, 20);
    struct Case {
        const char* uniqueKey;
        bool available;
        const char* warning;  // what the one warning names
    } cases[] = {
        {"5_heart", true, nullptr},
        {"10_tree", false, "NormalMap/10/treeb is 5 x 5, not 10 x 10"},
        {"15_fish", false, "NormalMap/15/fisha"},
        {"5_none", false, "NormalMap/5/noneb"},
        {"20_cat", true, nullptr},
        // Pictures that exist, under keys that would be played and saved as "20_cat" and "20_".
        {"7_cat", false, "\"7_cat\" does not read"},
        {"_", false, "\"_\" does not read"},
    };
    NormalNonogramController controller;
    // The black picture is checked before the colour one, and the first fault ends the check:
    // "5_none" lacks both pictures but warns of "noneb" alone, while "15_fish" gets past its black
    // picture and warns of "fisha".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uniqueKey);
        log.lines.clear();
        EXPECT_EQ(controller.IsStageAvailable(c.uniqueKey), c.available);
        // The repeated call must give the same answer without a second warning, as the count below
        // covers both calls.
        EXPECT_EQ(controller.IsStageAvailable(c.uniqueKey), c.available);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warning ? 1 : 0);
        EXPECT_TRUE(c.warning == nullptr || log.Contains(c.warning));
    }
}

}  // namespace
}  // namespace Quillfen::Palomir
