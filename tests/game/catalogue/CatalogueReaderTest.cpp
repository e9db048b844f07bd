/*
 * Feeds catalogue texts to CatalogueReader::Read and checks both halves of what it returns, the
 * catalogue and the list of warnings. A sound catalogue goes through ToJson and back and must come
 * out equal without a warning. Broken texts must still give halls that can be indexed, with the
 * unusable parts gone and a warning for the reason. The last test leaves the reader aside and pins
 * the picture paths and stage sizes of CatalogueFormat, which the sample catalogue draws on too.
 */
#include "game/catalogue/CatalogueReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue/CatalogueFormat.h"

namespace Quillfen::Palomir {
namespace {

// Besides ordinary entries it holds the shapes that are easy to lose on the way: a normal floor
// without stages and empty masterpiece floors between full ones.
CatalogueData Sample() {
    CatalogueData data;
    data.normalFloors = {{"first", {"5_heart", "5_cup"}},
                         {"second", {"10_tree"}},
                         {"third", {}},
                         {"fourth", {"20_star"}}};
    // Five floors, one more than the four that the reader's result has at the least, so the round
    // trip also shows that a further floor is kept. "abc" is 40 tiles wide, the largest side
    // allowed: 41 is refused in the table below.
    data.masterpieceFloors = {{{"garden", 2, 2, 5, "Masterpiece/gardena", "Masterpiece/gardenb"}},
                              {},
                              {{"abc", 40, 1, 20, "Masterpiece/abca", "Masterpiece/abcb"}},
                              {},
                              {{"extra", 1, 1, 10, "Masterpiece/extraa", "Masterpiece/extrab"}}};
    data.howToTexture = CatalogueFormat::HOW_TO_ASSET;
    return data;
}

TEST(CatalogueReader, ReadsBackWhatToJsonWroteWithoutAWarning) {
    const CatalogueData data = Sample();
    const CatalogueReader::Reading reading = CatalogueReader::Read(data.ToJson());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reading.warnings.empty()) << reading.warnings.front();
    const CatalogueData& read = reading.catalogue;
    ASSERT_EQ(read.normalFloors.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read.normalFloors[i].key, data.normalFloors[i].key);
        EXPECT_EQ(read.normalFloors[i].stageInfosUniqueKeys,
                  data.normalFloors[i].stageInfosUniqueKeys);
    }
    ASSERT_EQ(read.masterpieceFloors.size(), 5u);
    const CatalogueData::Masterpiece& abc = read.masterpieceFloors[2].at(0);
    EXPECT_EQ(abc.uniqueKey, "abc");
    EXPECT_EQ(abc.xCount, 40);
    EXPECT_EQ(abc.yCount, 1);
    EXPECT_EQ(abc.sizeType, 20);
    EXPECT_EQ(abc.colorSprite, "Masterpiece/abca");
    EXPECT_EQ(abc.mapSprite, "Masterpiece/abcb");
    // Spelled out instead of using HOW_TO_ASSET, so a change of that constant shows up here.
    EXPECT_EQ(read.howToTexture, "HowTo/howTo");
}

// Whatever the text, the halls have the shape the menus count on, and each thing left out is
// named in a warning.
TEST(CatalogueReader, LeavesOutWhatTheGameCannotUseAndSaysWhy) {
    struct Case {
        const char* description;
        std::string text;
        // A part of the text that at least one of the warnings must contain.
        std::string warning;
        size_t firstFloorStages;
        size_t firstMasterpieces;
    };
    // Wraps the given masterpiece text in a catalogue of four floors and four halls. Its first
    // floor has flaws of its own: of "5_x", "y" and 3 only "5_x" is usable, so each case built
    // with it expects one stage there. The argument goes into the array as it is, so two entries
    // joined by a comma work too.
    auto with = [](const std::string& firstMasterpiece) {
        return R"({"normalFloors": [{"key": "a", "stageInfosUniqueKeys": ["5_x", "y", 3]}, {"key": "b",
                  "stageInfosUniqueKeys": []}, {"key": "c", "stageInfosUniqueKeys": []}, {"key": "d",
                  "stageInfosUniqueKeys": []}], "masterpieceFloors": [{"bigStageInfos": [)" +
               firstMasterpiece +
               R"(]}, {"bigStageInfos": []}, {"bigStageInfos": []}, {"bigStageInfos": []}],
                  "howToTexture": "HowTo/howTo"})";
    };
    auto masterpiece = [](const std::string& key, int x, int y, int size) {
        return R"({"uniqueKey": ")" + key + R"(", "xCount": )" + std::to_string(x) +
               R"(, "yCount": )" + std::to_string(y) + R"(, "sizeType": )" + std::to_string(size) +
               R"(, "colorSprite": "Masterpiece/a", "mapSprite": "Masterpiece/b"})";
    };
    const Case cases[] = {
        {"a normal key without \"_\" and one that is no string", with(masterpiece("m", 1, 1, 5)),
         "\"y\", which is not a normal uniqueKey", 1, 1},
        {"more than 40 tiles a side", with(masterpiece("m", 41, 1, 5)),
         "is not a valid masterpiece", 1, 0},
        {"a size that is none", with(masterpiece("m", 1, 1, 7)), "is not a valid masterpiece", 1,
         0},
        {"a \"_\" in a masterpiece key", with(masterpiece("m_1", 1, 1, 5)),
         "is not a valid masterpiece", 1, 0},
        {"a masterpiece listed twice",
         with(masterpiece("m", 1, 1, 5) + ", " + masterpiece("m", 2, 2, 5)),
         "\"m\" is listed twice", 1, 1},
        {"no picture paths", with(R"({"uniqueKey": "m", "xCount": 1, "yCount": 1, "sizeType": 5})"),
         "is not a valid masterpiece", 1, 0},
        {"not JSON", "{\"normalFloors\": [", "not a JSON object", 0, 0},
        {"not an object", "[1, 2]", "not a JSON object", 0, 0},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), "not a JSON object", 0,
         0},
        {"members of the wrong kind",
         R"({"normalFloors": 3, "masterpieceFloors": {"a": 1}, "howToTexture": 5})",
         "masterpieceFloors is not an array", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const CatalogueReader::Reading reading = CatalogueReader::Read(c.text);
        // One text can give several warnings, as the flawed keys in `with` do, so the expected one
        // is looked for in all of them together.
        std::string all;
        for (const std::string& warning : reading.warnings)
            all += warning + "\n";
        EXPECT_NE(all.find(c.warning), std::string::npos) << all;
        // Holds even for a text that is no JSON, and makes the index 0 below valid.
        ASSERT_EQ(reading.catalogue.normalFloors.size(), 4u);
        EXPECT_EQ(reading.catalogue.normalFloors[0].stageInfosUniqueKeys.size(),
                  c.firstFloorStages);
        // At least four, not exactly four, because a catalogue may bring more masterpiece floors.
        ASSERT_GE(reading.catalogue.masterpieceFloors.size(), 4u);
        EXPECT_EQ(reading.catalogue.masterpieceFloors[0].size(), c.firstMasterpieces);
    }
}

// The flag picks the colour picture, ending in "a", or the map picture, ending in "b". The paths
// carry no file extension.
TEST(CatalogueFormat, NamesEveryPictureByOneRule) {
    EXPECT_EQ(CatalogueFormat::NormalPicturePath(10, "tree", true), "NormalMap/10/treea");
    EXPECT_EQ(CatalogueFormat::NormalPicturePath(5, "cup", false), "NormalMap/5/cupb");
    EXPECT_EQ(CatalogueFormat::MasterpiecePicturePath("garden", false), "Masterpiece/gardenb");
    for (int size : {5, 10, 15, 20})
        EXPECT_TRUE(CatalogueFormat::IsSize(size));
    // 0, 25 and -5 are multiples of 5 as well, so a plain test for divisibility would not pass.
    for (int size : {0, 7, 25, -5})
        EXPECT_FALSE(CatalogueFormat::IsSize(size));
}

}  // namespace
}  // namespace Quillfen::Palomir
