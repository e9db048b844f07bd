/*
 * Runs NonogramMgr in a real engine over a small catalogue and checks what it reads, what it loads
 * late and what it writes to complete.json. The manager sets itself up when it is first asked for,
 * so a test puts its files in place before its first Mgr() call, or calls Restart() to have them
 * read by a new run. Restart ends the old manager too, so references into it must be taken again.
 * Pictures are not part of the shared catalogue; a test that needs them writes them itself.
 */
#include "game/catalogue/NonogramMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/catalogue/CatalogueFixture.h"

namespace Quillfen::Palomir {
namespace {

using engine::LogLevel;
using nlohmann::json;
using Nonogram::BigStageInfo;
using Nonogram::StageInfo;
using testing_catalogue::CatalogueFixture;

// The picture paths follow from the key: "garden" gives "Masterpiece/gardena" for the colours and
// "Masterpiece/gardenb" for the map. The counts are tiles, not cells.
json Masterpiece(const std::string& key, int xCount, int yCount, int size) {
    return {{"uniqueKey", key},
            {"xCount", xCount},
            {"yCount", yCount},
            {"sizeType", size},
            {"colorSprite", "Masterpiece/" + key + "a"},
            {"mapSprite", "Masterpiece/" + key + "b"}};
}

// The two masterpieces differ in shape on purpose of the index checks: 2 x 2 tiles of size 5, and
// 3 x 2 of size 10, where swapped axes would show. Empty lists are spelled json::array() because
// bare empty braces would not make an array.
json Catalogue() {
    return {{"normalFloors",
             {{{"key", "first"}, {"stageInfosUniqueKeys", {"5_heart", "5_cup"}}},
              {{"key", "second"}, {"stageInfosUniqueKeys", {"10_tree"}}},
              {{"key", "third"}, {"stageInfosUniqueKeys", json::array()}},
              {{"key", "fourth"}, {"stageInfosUniqueKeys", {"20_star"}}}}},
            {"masterpieceFloors",
             {{{"bigStageInfos", {Masterpiece("garden", 2, 2, 5)}}},
              {{"bigStageInfos", {Masterpiece("abc", 3, 2, 10)}}},
              {{"bigStageInfos", json::array()}},
              {{"bigStageInfos", json::array()}}}},
            {"howToTexture", "HowTo/howTo"}};
}

class NonogramMgrTest : public CatalogueFixture {
protected:
    // The base class has set the asset root by now, so the catalogue lands in this test's own
    // folder. The manager does not exist yet, which leaves the test free to change the catalogue
    // or add a complete.json.
    NonogramMgrTest() { WriteCatalogue(Catalogue()); }

    // The files kept aside in the data folder, beside complete.json.
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> found;
        // Looks in the data folder itself, not in folders below it. The iterator promises no
        // order, so callers rely on the number of files found, or on the first when there is just
        // one.
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            if (entry.path().filename().string().starts_with("complete.json.damaged-"))
                found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(NonogramMgrTest, SetUpReadsTheFloorsAndBuildsTheTilesOfEveryMasterpiece) {
    NonogramMgr& mgr = Mgr();
    EXPECT_EQ(mgr.firstFloorStageInfo.key, "first");
    EXPECT_EQ(mgr.firstFloorStageInfo.stageInfosUniqueKeys,
              (std::vector<std::string>{"5_heart", "5_cup"}));
    EXPECT_EQ(mgr.secondFloorStageInfo.stageInfosUniqueKeys, std::vector<std::string>{"10_tree"});
    EXPECT_TRUE(mgr.thirdFloorStageInfo.stageInfosUniqueKeys.empty());
    EXPECT_EQ(mgr.fourthFloorStageInfo.key, "fourth");

    ASSERT_NE(mgr.bigNonogramController, nullptr);
    // The controller is a component on the manager's own object, so the two share one lifetime.
    EXPECT_EQ(mgr.bigNonogramController->gameObject(), mgr.gameObject());
    auto& floors = mgr.bigNonogramController->bigStageFloors;
    ASSERT_EQ(floors.size(), 4u);
    for (size_t i = 0; i < floors.size(); ++i)
        EXPECT_EQ(floors[i].index, static_cast<int>(i));
    const BigStageInfo& abc = floors[1].bigStageInfos.at(0);
    EXPECT_EQ(abc.sizeType, StageInfo::SizeType::Ten);
    // Tiles are stored by row and then by column: 3 across and 2 up give 2 rows of 3. The key
    // names the column first, so row 0, column 2 is "10_abc_2_0", after the size and the
    // masterpiece's key.
    ASSERT_EQ(abc.stageInfos.size(), 2u);
    ASSERT_EQ(abc.stageInfos[0].size(), 3u);
    EXPECT_EQ(abc.stageInfos[0][2].uniqueKey, "10_abc_2_0");

    EXPECT_TRUE(mgr.CompleteData().empty());
    EXPECT_FALSE(mgr.playHowTo);
    EXPECT_FALSE(mgr.playBigMap);
    // Nothing is chosen after set-up, so the getters for the selection return null until a setter
    // has been called.
    EXPECT_EQ(mgr.ActiveStageInfo(), nullptr);
    EXPECT_EQ(mgr.ActiveFloorStageInfo(), nullptr);
    EXPECT_EQ(mgr.ActiveBigStageFloor(), nullptr);
    EXPECT_EQ(mgr.ActiveBigStageInfo(), nullptr);
}

// Start-up must not grow with the catalogue: no picture is read until something asks for it,
// so pictures written after set-up are still found.
TEST_F(NonogramMgrTest, PicturesAreLoadedWhenFirstAskedForNotAtSetUp) {
    NonogramMgr& mgr = Mgr();
    BigStageFloor& floor = mgr.bigNonogramController->bigStageFloors[0];
    EXPECT_EQ(floor.bigStageInfos[0].colorSprite, nullptr);
    EXPECT_EQ(floor.bigStageInfos[0].mapSprite, nullptr);

    // Written only now, after Mgr() has finished its set-up. Had set-up looked for these pictures,
    // it would have missed them and the checks below would fail.
    WritePicture("NormalMap/5/hearta", 5, 5);
    WritePicture("NormalMap/5/heartb", 5, 5);
    WritePicture("HowTo/howTo", 5, 5);
    WritePicture("Masterpiece/gardena", 10, 10);
    WritePicture("Masterpiece/gardenb", 10, 10);

    EXPECT_EQ(mgr.GetNormalLogicColor(StageInfo("heart", 5, 5, StageInfo::SizeType::Five)).size(),
              25u);
    EXPECT_EQ(mgr.GetHowToColor().size(), 25u);
    // Choosing a hall is what loads the pictures of its masterpieces. They go into the hall that
    // was passed in, not into a copy, so `floor` sees them.
    mgr.SetActiveBigStageFloor(&floor);
    EXPECT_EQ(mgr.ActiveBigStageFloor(), &floor);
    EXPECT_NE(floor.bigStageInfos[0].colorSprite, nullptr);
    EXPECT_NE(floor.bigStageInfos[0].mapSprite, nullptr);
    // A picture that was looked for too early would have left a warning here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(NonogramMgrTest, SolutionPixelsComeBottomRowFirstAndOnlyAtTheStageSize) {
    // Only the lower-left pixel is a solution cell.
    WritePicture("NormalMap/5/heartb", 5, 5, [](int x, int y) {
        // The solution is carried by alpha alone: all the pixels are black, and only the one at
        // (0, 0) is opaque.
        return engine::Color32{0, 0, 0, static_cast<uint8_t>(x == 0 && y == 0 ? 255 : 0)};
    });
    WritePicture("NormalMap/5/hearta", 5, 5);
    // Wrong by intent: a stage of size 10 gets a picture of 5 x 5. The tutorial picture below is
    // one column too wide, and "cup" gets no picture at all.
    WritePicture("NormalMap/10/treeb", 5, 5);
    WritePicture("HowTo/howTo", 6, 5);
    NonogramMgr& mgr = Mgr();

    auto pixels = mgr.GetNormalLogicColor(StageInfo("heart", 5, 5, StageInfo::SizeType::Five));
    ASSERT_EQ(pixels.size(), 25u);
    // Index 0 is the lower-left pixel. With the top row first, the opaque pixel would turn up at 4
    // * 5 + 0 = 20 instead.
    EXPECT_EQ(pixels[0].a, 1.0f);
    for (size_t i = 1; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i].a, 0.0f) << i;

    struct Case {
        const char* description;
        std::function<std::vector<engine::Color>()> read;
        const char* warning;
    } cases[] = {
        {"a picture of the wrong size",
         [&] {
             return mgr.GetNormalLogicColor(StageInfo("tree", 10, 10, StageInfo::SizeType::Ten));
         },
         "NormalMap/10/treeb is 5 x 5, not 10 x 10"},
        {"a missing picture",
         [&] { return mgr.GetNormalLogicColor(StageInfo("cup", 5, 5, StageInfo::SizeType::Five)); },
         "NormalMap/5/cupb"},
        {"a tutorial picture of the wrong size", [&] { return mgr.GetHowToColor(); },
         "the tutorial picture is 6 x 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // A picture that does not fit is not cropped or padded; the caller gets an empty list and
        // has to cope with it.
        EXPECT_TRUE(c.read().empty());
        // The log is not cleared between cases, but each warning names a different picture, so one
        // case cannot pass on another's warning.
        EXPECT_TRUE(log.Contains(c.warning));
    }
}

TEST_F(NonogramMgrTest, CompletingAStageTwiceKeepsOneKeyAndRewritesTheSameFile) {
    NonogramMgr& mgr = Mgr();
    mgr.SetCompleteStage("5_heart");
    mgr.SaveCompleteData();
    // The text is compared to the letter, so the format without spaces is part of what is checked.
    EXPECT_EQ(ReadComplete(), R"(["5_heart"])");

    mgr.SetCompleteStage("5_heart");
    mgr.SaveCompleteData();
    EXPECT_EQ(mgr.CompleteData(), std::vector<std::string>{"5_heart"});
    EXPECT_EQ(ReadComplete(), R"(["5_heart"])");
    EXPECT_TRUE(mgr.IsCompleteStage("5_heart"));
    EXPECT_FALSE(mgr.IsCompleteStage("5_cup"));
}

TEST_F(NonogramMgrTest, AnEmptyRecordWritesNothingAndLeavesAnExistingFileAlone) {
    Mgr().SaveCompleteData();
    EXPECT_FALSE(engine::Files::Exists(CompletePath()));

    // A valid empty record, but with a space and a line break that the manager does not write
    // itself. If saving rewrote the file, the text would change.
    WriteComplete("[ ]\n");
    Restart();
    Mgr().SaveCompleteData();
    EXPECT_EQ(ReadComplete(), "[ ]\n");
}

TEST_F(NonogramMgrTest, TheRecordKeepsFileOrderThenCompletionOrderAcrossRuns) {
    // "10_tree" stands in the file twice; its first place counts and the second is dropped.
    WriteComplete("[ \"10_tree\",\n  \"5_heart\", \"10_tree\" ]");
    NonogramMgr& mgr = Mgr();
    EXPECT_EQ(mgr.CompleteData(), (std::vector<std::string>{"10_tree", "5_heart"}));

    mgr.SetCompleteStage("20_star");
    // Already in the record, so it keeps its place before "20_star" and does not move to the end.
    mgr.SetCompleteStage("5_heart");
    // The tutorial's key is not listed in the catalogue, yet it is recorded and saved like the
    // others.
    mgr.SetCompleteStage("5_howTo");
    mgr.SaveCompleteData();
    EXPECT_EQ(ReadComplete(), R"(["10_tree","5_heart","20_star","5_howTo"])");

    Restart();
    EXPECT_EQ(Mgr().CompleteData(),
              (std::vector<std::string>{"10_tree", "5_heart", "20_star", "5_howTo"}));
    // The odd spacing and the repeated key of the first file did not make it count as damaged.
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(NonogramMgrTest, ADamagedRecordStartsEmptyAndIsKeptAsideBeforeItIsReplaced) {
    // Each is wrong in its own way: empty, cut off, an object, a lone string, a list with a number
    // in it, a nested list, and bytes that are no text. The last needs its length given, since the
    // zero byte inside would otherwise end the string.
    const std::string cases[] = {
        "",
        "[\"5_heart\"",
        "{\"5_heart\": true}",
        "\"5_heart\"",
        "[\"5_heart\", 7]",
        "[[\"5_heart\"]]",
        std::string("\x89PNG\0\xff", 6),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        // The cases share one data folder, so files left by the case before would spoil the count
        // of one below.
        for (const auto& old : KeptAside())
            std::filesystem::remove(old);
        WriteComplete(damaged);
        Restart();
        // Cleared before Mgr() reads the file, so the warning found below belongs to this case.
        log.lines.clear();

        NonogramMgr& mgr = Mgr();
        EXPECT_TRUE(mgr.CompleteData().empty());
        // One bad element spoils the whole record: in the case with the number 7, the sound key
        // beside it is not kept either.
        EXPECT_FALSE(mgr.IsCompleteStage("5_heart"));
        EXPECT_TRUE(log.Contains("is not a JSON array of stage keys"));
        // Nothing touches the damaged file until there is something to save.
        mgr.SaveCompleteData();
        EXPECT_EQ(ReadComplete(), damaged);
        EXPECT_TRUE(KeptAside().empty());

        // With a first key to save, the damaged file has to make way: it is moved aside with its
        // content unchanged and a new complete.json takes its place.
        mgr.SetCompleteStage("5_cup");
        mgr.SaveCompleteData();
        EXPECT_EQ(ReadComplete(), R"(["5_cup"])");
        auto aside = KeptAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::Files::ReadAllText(aside[0]), damaged);

        // Only the damaged file goes aside, not the good one that replaced it.
        mgr.SetCompleteStage("5_heart");
        mgr.SaveCompleteData();
        EXPECT_EQ(KeptAside().size(), 1u);
    }
}

TEST_F(NonogramMgrTest, AMasterpieceIsCompleteOnlyWhenEveryTileIs) {
    const std::vector<std::string> tiles = {"5_garden_0_0", "5_garden_1_0", "5_garden_0_1",
                                            "5_garden_1_1"};
    for (const std::string& missing : tiles) {
        SCOPED_TRACE(missing);
        // The completed tiles are never saved in this test, so a new run begins with an empty
        // record.
        Restart();
        for (const std::string& tile : tiles) {
            if (tile != missing)
                Mgr().SetCompleteStage(tile);
        }
        // Taken after Restart, because the masterpieces of the run before went with its manager.
        // The same object is asked twice, before and after the last tile is completed.
        const BigStageInfo& fresh = Mgr().bigNonogramController->bigStageFloors[0].bigStageInfos[0];
        EXPECT_FALSE(Mgr().IsCompleteBigStage(fresh));
        Mgr().SetCompleteStage(missing);
        EXPECT_TRUE(Mgr().IsCompleteBigStage(fresh));
    }

    // Without tiles there is none that could be incomplete, so the answer is true. Code that shows
    // masterpieces as finished has to expect this.
    BigStageInfo noTiles;
    noTiles.uniqueKey = "empty";
    noTiles.CreateStageInfos();
    EXPECT_TRUE(Mgr().IsCompleteBigStage(noTiles));
}

// After the tutorial and the way back to the menu, the flag stays set until a hall button
// clears it; the catalogue, and so the whole selection, survives the scene loads.
TEST_F(NonogramMgrTest, TheSelectionSurvivesSceneLoads) {
    Engine().RegisterScene("Main", [](engine::Scene&) {});
    Engine().RegisterScene("Play", [](engine::Scene&) {});
    // Kept as a pointer so that the end of the test can tell the same manager from a new one set
    // up in its place.
    NonogramMgr* mgr = NonogramMgr::Instance();
    mgr->playHowTo = true;
    mgr->playBigMap = false;
    mgr->SetActiveStageInfo(StageInfo("howTo", 5, 5, StageInfo::SizeType::Five));
    mgr->SetFloorStageInfo(&mgr->secondFloorStageInfo);

    // To the stage and back to the menu, with a frame run after each load, so the manager has to
    // outlive two changes of scene.
    for (const char* scene : {"Play", "Main"}) {
        Engine().LoadScene(scene);
        Engine().Frame(1.0 / 60, nullptr);
    }

    EXPECT_EQ(NonogramMgr::Instance(), mgr);
    EXPECT_TRUE(mgr->playHowTo);
    ASSERT_NE(mgr->ActiveStageInfo(), nullptr);
    EXPECT_EQ(mgr->ActiveStageInfo()->uniqueKey, "5_howTo");
    // The selection points into the manager itself, so it stays valid only as long as the manager
    // does.
    EXPECT_EQ(mgr->ActiveFloorStageInfo(), &mgr->secondFloorStageInfo);
}

TEST_F(NonogramMgrTest, ReloadingKeepsTheRecordAndEmptiesThePictureCaches) {
    NonogramMgr& mgr = Mgr();
    mgr.SetCompleteStage("5_cup");
    // This test writes no pictures, yet asking for one leaves an entry in the cache: a missing
    // picture is remembered too.
    mgr.normalNonogramController->GetSprite("5_heart", true);
    ASSERT_EQ(mgr.normalNonogramController->stageColorSprites.size(), 1u);

    mgr.LoadNormalStages();
    mgr.LoadBigStages();
    EXPECT_TRUE(mgr.normalNonogramController->stageColorSprites.empty());
    // Still 2 rows of tiles, not 4: reloading replaces the masterpieces and does not add to them.
    EXPECT_EQ(mgr.bigNonogramController->bigStageFloors[1].bigStageInfos[0].stageInfos.size(), 2u);
    // The key was never saved to complete.json, so it can only have come through the reload in
    // memory.
    EXPECT_TRUE(mgr.IsCompleteStage("5_cup"));
}

TEST_F(NonogramMgrTest, CatalogueDataThatBreaksTheRulesIsLeftOutWithAWarning) {
    struct Case {
        const char* description;
        std::string catalogue;
        const char* warning;
        std::vector<std::string> firstFloor;
        size_t firstMasterpieceFloorSize;
    };
    // Each faulty catalogue starts from the sound one and changes the part in question, so the
    // remaining floors stay usable. Here "heart" has no size before a "_" and 5 is no string,
    // which leaves "5_cup".
    json keyWithoutSplit = Catalogue();
    keyWithoutSplit["normalFloors"][0]["stageInfosUniqueKeys"] = {"heart", "5_cup", 5};
    // Three entries are refused, for the "_" in the key, the size 7 and the 0 tiles across. Only
    // "rose" is left.
    json masterpieceKeyWithSplit = Catalogue();
    masterpieceKeyWithSplit["masterpieceFloors"][0]["bigStageInfos"] = {
        Masterpiece("gar_den", 2, 2, 5), Masterpiece("garden", 2, 2, 7),
        Masterpiece("garden", 0, 2, 5), Masterpiece("rose", 1, 1, 5)};
    // "garden" is already in the first hall. A key may occur once across all halls, not just once
    // in each, and the first hall keeps its entry.
    json duplicate = Catalogue();
    duplicate["masterpieceFloors"][1]["bigStageInfos"] = {Masterpiece("garden", 1, 1, 5)};
    // Three floors and three halls remain, and both lists are filled up to four.
    json fewFloors = Catalogue();
    fewFloors["normalFloors"].erase(3);
    fewFloors["masterpieceFloors"].erase(1);
    const Case cases[] = {
        {"a normal key without \"_\"",
         keyWithoutSplit.dump(),
         "\"heart\", which is not",
         {"5_cup"},
         1},
        {"masterpieces with a \"_\", a bad size or no tiles",
         masterpieceKeyWithSplit.dump(),
         "is not a valid masterpiece",
         {"5_heart", "5_cup"},
         1},
        {"a masterpiece listed twice",
         duplicate.dump(),
         "\"garden\" is listed twice",
         {"5_heart", "5_cup"},
         1},
        {"fewer floors than the halls show",
         fewFloors.dump(),
         "empty ones are added up to 4",
         {"5_heart", "5_cup"},
         1},
        {"no JSON", "{\"normalFloors\": [", "not a JSON object", {}, 0},
        {"not an object", "[1, 2]", "not a JSON object", {}, 0},
        {"members of the wrong kind",
         R"({"normalFloors": 3, "masterpieceFloors": {"a": 1}, "howToTexture": 5})",
         "masterpieceFloors is not an array",
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        WriteAsset("catalogue.json", c.catalogue);
        Restart();
        log.lines.clear();

        NonogramMgr& mgr = Mgr();
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_EQ(mgr.firstFloorStageInfo.stageInfosUniqueKeys, c.firstFloor);
        auto& floors = mgr.bigNonogramController->bigStageFloors;
        ASSERT_GE(floors.size(), 4u);
        EXPECT_EQ(floors[0].bigStageInfos.size(), c.firstMasterpieceFloorSize);
        // Tile keys such as "5_garden_1_0" use "_" between their parts, so no masterpiece key may
        // contain one.
        for (auto& info : floors[0].bigStageInfos)
            EXPECT_EQ(info.uniqueKey.find('_'), std::string::npos);
    }
}

TEST_F(NonogramMgrTest, NoCatalogueGivesEmptyHallsWithAWarning) {
    // The fixture has already written a catalogue, so it is taken away before the new run looks
    // for it.
    std::filesystem::remove(assets / "catalogue.json");
    Restart();
    NonogramMgr& mgr = Mgr();
    EXPECT_TRUE(log.Contains("no catalogue asset"));
    EXPECT_TRUE(mgr.firstFloorStageInfo.stageInfosUniqueKeys.empty());
    // The halls are there although empty, so code that indexes the four of them needs no special
    // case.
    EXPECT_EQ(mgr.bigNonogramController->bigStageFloors.size(), 4u);
    EXPECT_EQ(mgr.HowToTexture(), nullptr);
    EXPECT_TRUE(mgr.GetHowToColor().empty());
}

}  // namespace
}  // namespace Quillfen::Palomir
