#include "tools/checker/CatalogueCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Png.h"
#include "game/ui/Theme.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/checker/PictureClues.h"
#include "tools/checker/ContactSheet.h"
#include "tools/content/ContentCompiler.h"

namespace Quillfen::Palomir::Checker {
namespace {

// A '#'-and-'.' picture as a .pxl with its names, '#' in `color`.
std::string Pxl(const std::vector<std::string>& rows, const std::string& names,
                const std::string& color = "#204080") {
    std::string text = names + "\npalette\n# " + color + "\n. transparent\n\ncolor\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

std::string Names(const std::string& english) {
    return "name.en " + english + "\nname.ko " + english + "-ko\n";
}

// A "#" sign: its rows and columns can be completed in the order the tutorial asks for them.
const std::vector<std::string> HASH = {".#.#.", "#####", ".#.#.", "#####", ".#.#."};
const std::vector<std::string> DIAMOND = {"..#..", ".###.", "#####", ".###.", "..#.."};
// Line-solvable, but once the overlap is stuck on every line (score 10, hard).
const std::vector<std::string> TRICKY = {"...#.", ".#..#", ".#.#.", "####.", "#.#.."};

// One fault of each kind the checker knows, next to puzzles that are fine.
class FaultyCatalogue : public testing::Test {
protected:
    void SetUp() override {
        Write("catalogue.json", R"({
  "normalFloors": [
    {"key": "first", "stages": ["5_hash", "5_ring", "5_full", "5_twin"]},
    {"key": "second", "stages": ["5_heart"]},
    {"key": "third", "stages": ["5_dots"]},
    {"key": "fourth", "stages": ["5_stall", "5_nameless", "5_tricky"]}
  ],
  "masterpieceFloors": [
    [{"uniqueKey": "field", "picture": "field", "xCount": 3, "yCount": 1, "sizeType": 5}],
    [], [], []
  ],
  "howTo": "howto"
})");
        Write("normal/5/hash.pxl", Pxl(HASH, Names("Hash")));
        Write("normal/5/ring.pxl",
              Pxl({"#####", "#...#", "#...#", "#...#", "#####"}, Names("Ring"), "#f4f0e8"));
        Write("normal/5/full.pxl",
              Pxl({"#####", "#####", "#####", "#####", "#####"}, Names("Full")));
        Write("normal/5/twin.pxl", Pxl(HASH, Names("Twin")));
        Write("normal/5/heart.pxl",
              Pxl({".#.#.", "#####", "#####", ".###.", "..#.."}, Names("Heart")));
        Write("normal/5/dots.pxl",
              Pxl({"#....", ".#...", ".....", ".....", "....."}, Names("Dots")));
        Write("normal/5/stall.pxl",
              Pxl({"#.#.#", ".....", ".##..", ".##..", "#..#."}, Names("Stall")));
        Write("normal/5/nameless.pxl",
              Pxl({"#####", "##.##", "#####", "#####", "####."}, "name.en Nameless\n"));
        Write("normal/5/tricky.pxl", Pxl(TRICKY, Names("Tricky")));
        // The middle tile is empty, so the game never plays it; the right one is nearly full.
        Write("masterpieces/field.pxl",
              Pxl({"###.......####.", "###.......#####", "###.......##.##", "#####.....#####",
                   "#####.....#####"},
                  Names("Field")));
        Write("howto.pxl", Pxl(DIAMOND, ""));
        std::string strings =
            "key\tenglish\tkorean\tjapanese\nad_loading\tLoading\t로딩\t\n"
            "noHint\tNo hints\t없음\t\n";
        for (int i = 1; i <= 7; ++i)
            strings += "HowTo" + std::to_string(i) + "\tPage\t쪽\t\n";
        Write("strings/strings.tsv", strings);
    }

    void Write(const std::string& relative, const std::string& text) {
        engine::Files::CreateDirectories((content / relative).parent_path());
        engine::Files::WriteAllTextAtomic(content / relative, text);
    }

    CatalogueCheck::Report Check() {
        const Content::ContentCompiler::Result compiled =
            Content::ContentCompiler::Compile(content.Path(), assets.Path());
        EXPECT_TRUE(compiled.errors.empty()) << compiled.errors.front();
        return CatalogueCheck::Run(assets.Path());
    }

    testing_support::TempFolder content;
    testing_support::TempFolder assets;
};

TEST_F(FaultyCatalogue, ReportsEveryFaultAndNothingElse) {
    const CatalogueCheck::Report report = Check();
    const std::vector<std::string> expected = {
        "normal floor first: 5_ring (normal/5/ring.pxl, score 2) comes before the easier 5_full",
        "5_full: solved in one round of line logic from the empty board",
        "5_twin: the same solution as 5_hash (normal/5/hash.pxl)",
        "5_ring (normal/5/ring.pxl): its main colour #f4f0e8 has 1.12:1 against the card",
        "normal floor second: no stage of the last third (from 5_heart) needs the advanced",
        "5_dots: ambiguous: 2+ solutions for its clues",
        "5_stall: needs guessing: line logic stops with 8 of 25 cells unknown",
        "normal floor fourth: 5_tricky (normal/5/tricky.pxl, score 10) comes right after "
        "5_nameless (normal/5/nameless.pxl, score 2), a step of more than half again or three",
        "5_field_2_0: 92 % filled, outside 15 % to 85 %: it plays as a solid block; change "
        "masterpieces/field.pxl, tile (2, 0)",
        "5_howTo: tutorial page 4 asks for row 3",
        "strings: no text for \"HowTo8\"",
        "\"5_nameless\" has no Korean text",
    };
    const std::vector<std::string> failures = report.AllFailures();
    std::string all;
    for (const std::string& failure : failures)
        all += failure + "\n";
    for (const std::string& fault : expected) {
        SCOPED_TRACE(fault);
        EXPECT_NE(all.find(fault), std::string::npos) << all;
    }
    EXPECT_EQ(failures.size(), expected.size()) << all;
}

TEST_F(FaultyCatalogue, ChecksEveryValidTileAndLeavesTheEmptyOneOut) {
    const CatalogueCheck::Report report = Check();
    std::vector<std::string> keys;
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles)
        keys.push_back(puzzle.uniqueKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"5_hash", "5_ring", "5_full", "5_twin", "5_heart",
                                              "5_dots", "5_stall", "5_nameless", "5_tricky",
                                              "5_field_0_0", "5_field_2_0", "5_howTo"}));
    EXPECT_EQ(report.invalidTiles, std::vector<std::string>{"5_field_1_0"});
}

TEST_F(FaultyCatalogue, ReportsAMissingPictureInsteadOfSolvingIt) {
    Check();
    std::filesystem::remove(assets / "NormalMap/5/ringb.png");
    const CatalogueCheck::Report report = CatalogueCheck::Run(assets.Path());
    const std::vector<std::string> failures = report.AllFailures();
    EXPECT_NE(
        std::find(failures.begin(), failures.end(), "5_ring: no picture NormalMap/5/ringb.png"),
        failures.end());
}

// One sheet per floor and one per masterpiece. On a floor's sheet each picture sits in a 160-pixel
// box, scaled by whole steps (32 for 5 x 5), the colour picture first on the card's colour: the
// first stage's middle row ".#.#." shows in both of its boxes. A masterpiece's map has its tile
// grid drawn over it.
TEST_F(FaultyCatalogue, ContactSheetsShowEveryFloorAndMasterpieceScaledUp) {
    Check();
    const std::vector<std::filesystem::path> files =
        ContactSheet::Write(assets.Path(), assets / "sheets");
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.filename().string());
    EXPECT_EQ(names,
              (std::vector<std::string>{"floor-first.png", "floor-second.png", "floor-third.png",
                                        "floor-fourth.png", "masterpiece-field.png"}));
    auto decode = [&](const char* name) {
        return engine::Png::Decode(*engine::Files::ReadAllBytes(assets / "sheets" / name));
    };
    const auto first = decode("floor-first.png");
    // Four stages and the tutorial, in rows of four; a row is the box, the label and two gaps.
    ASSERT_EQ(first->Width(), 4 * (2 * 160 + 3 * 12));
    ASSERT_EQ(first->Height(), 2 * (160 + 40 + 2 * 12));
    const int middle = first->Height() - 12 - 80;  // bottom-first rows: the top box's centre
    const int colorBox = 12;
    const int solutionBox = 12 + 160 + 12;
    const engine::Color32 card = engine::Color32::From(Theme::PANEL.light);
    EXPECT_EQ(first->GetPixel32(colorBox + 48, middle), (engine::Color32{0x20, 0x40, 0x80, 255}));
    EXPECT_EQ(first->GetPixel32(colorBox + 16, middle), card);
    EXPECT_EQ(first->GetPixel32(solutionBox + 48, middle), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(first->GetPixel32(solutionBox + 16, middle), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(decode("floor-second.png")->Width(), 2 * 160 + 3 * 12) << "one stage, one column";

    // 15 x 5 cells scaled by 32 into a 480-pixel box; the grid line between tiles 0 and 1.
    const auto field = decode("masterpiece-field.png");
    ASSERT_EQ(field->Width(), 2 * 480 + 3 * 12);
    const int mapLeft = 12 + 480 + 12;
    const int mapRow = field->Height() - 12 - 240;
    EXPECT_EQ(field->GetPixel32(mapLeft + 5 * 32, mapRow), (engine::Color32{217, 51, 51, 255}));
}

TEST(CatalogueCheck, ReportsAFolderWithoutCatalogue) {
    testing_support::TempFolder empty;
    EXPECT_EQ(CatalogueCheck::Run(empty.Path()).AllFailures(),
              std::vector<std::string>{"no catalogue.json"});
}

TEST(CatalogueCheck, TutorialLinesMustBeSettledInPageOrder) {
    EXPECT_EQ(
        CatalogueCheck::TutorialOrderFault(CluesOf({".#.#.", "#####", ".#.#.", "#####", ".#.#."})),
        "");
    // Row 3 from the bottom, ".###.", is not settled by its clue alone.
    EXPECT_NE(
        CatalogueCheck::TutorialOrderFault(CluesOf({"..#..", ".###.", "#####", ".###.", "..#.."}))
            .find("page 4 asks for row 3"),
        std::string::npos);
    // Row 3 is full, but column 1, with the clue 1 1, can still hold its lower run in row 0 or
    // row 1.
    EXPECT_NE(
        CatalogueCheck::TutorialOrderFault(CluesOf({".....", "#####", ".....", ".....", ".#..."}))
            .find("page 5 asks for column 1"),
        std::string::npos);
}

// The shipped content: every puzzle line-solvable with one solution, every picture and text in
// place, floors from easy to hard. The message lists every fault.
TEST(CatalogueCheck, ShippedCatalogueHasNoFault) {
    const char* assets = std::getenv("PALOMIR_ASSETS");
    ASSERT_NE(assets, nullptr) << "PALOMIR_ASSETS names the built assets; the test main sets it";
    const CatalogueCheck::Report report = CatalogueCheck::Run(assets);
    std::string all;
    for (const std::string& failure : report.AllFailures())
        all += "\n  " + failure;
    EXPECT_TRUE(all.empty()) << "faults in the shipped catalogue:" << all;
    // What the game offers: three hundred puzzles and more, twenty masterpieces, four of them of
    // sixteen tiles or more.
    std::map<std::string, int> tiles;
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles) {
        if (puzzle.kind == CatalogueCheck::Kind::Tile)
            ++tiles[puzzle.masterpiece];
    }
    EXPECT_GE(report.puzzles.size(), 300u);
    EXPECT_GE(tiles.size(), 20u);
    EXPECT_GE(
        std::count_if(tiles.begin(), tiles.end(), [](const auto& t) { return t.second >= 16; }), 4);
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
