/*
 * Tries the catalogue-wide rules on reports built in memory, with no content compiled or read from
 * disk. Add draws a picture, solves it with the real PuzzleSolver and appends it to the fixture's
 * report; a test may then place the returned indices on floors, and Faults applies the rules and
 * returns the messages. Puzzles are named p1, p2 and so on in the order they are added, and the
 * expected messages depend on it.
 */
#include "tools/checker/CatalogueRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/checker/PictureClues.h"

namespace Quillfen::Palomir::Checker {
namespace {

using Kind = CatalogueCheck::Kind;

TEST(CatalogueRules, AStepMayBeHalfAgainOrThreeWhicheverIsMore) {
    // The limit is the larger of score + 3 and one and a half times the score: 5 gives 8 rather
    // than 7.5, both meet at 6 with 9, and 8 gives 12 rather than 11.
    const int cases[][2] = {{1, 4}, {2, 5}, {5, 8}, {6, 9}, {8, 12}, {10, 15}, {20, 30}};
    for (auto [score, limit] : cases) {
        SCOPED_TRACE(score);
        EXPECT_EQ(CatalogueRules::StepLimit(score), limit);
    }
    // The start is two thirds of the count, rounded down: 19 stages give index 12, and a lone
    // stage is its own last third.
    EXPECT_EQ(CatalogueRules::LastThirdStart(48), 32u);
    EXPECT_EQ(CatalogueRules::LastThirdStart(19), 12u);
    EXPECT_EQ(CatalogueRules::LastThirdStart(1), 0u);
}

// Builds reports of solved puzzles straight from pictures, as CatalogueCheck would.
class RulesFixture : public testing::Test {
protected:
    // Returns the index that a floor lists, one less than the number in the puzzle's name: the
    // first puzzle is p1 at index 0. Tiles need their masterpiece, because the repeat rule depends
    // on it.
    size_t Add(Kind kind, std::initializer_list<std::string_view> rows,
               std::string masterpiece = {}) {
        CatalogueCheck::Puzzle& puzzle = report.puzzles.emplace_back();
        puzzle.uniqueKey = "p" + std::to_string(report.puzzles.size());
        puzzle.source = puzzle.uniqueKey + ".pxl";
        puzzle.kind = kind;
        puzzle.masterpiece = std::move(masterpiece);
        const Nonogram::NonogramMap map = MapOf(rows);
        puzzle.width = map.width;
        puzzle.height = map.height;
        for (const auto& row : map.mapData)
            puzzle.solution.insert(puzzle.solution.end(), row.begin(), row.end());
        puzzle.result = solver.Solve(Clues::FromMap(map));
        return report.puzzles.size() - 1;
    }

    // The faults of the report as it stands, on a copy, so a test can add puzzles and ask again.
    std::vector<std::string> Faults() const {
        CatalogueCheck::Report judged = report;
        CatalogueRules::Apply(judged);
        return judged.AllFailures();
    }

    CatalogueCheck::Report report;
    PuzzleSolver solver;
};

const std::initializer_list<std::string_view> CORNER = {"###..", "#....", "#....", "##...",
                                                        "##..."};
const std::initializer_list<std::string_view> CORNER_MIRRORED = {"..###", "....#", "....#", "...##",
                                                                 "...##"};
// CORNER turned a quarter: its columns as rows.
const std::initializer_list<std::string_view> CORNER_TURNED = {"#####", "#..##", "#....", ".....",
                                                               "....."};

TEST_F(RulesFixture, MirroredTilesOfOneMasterpieceAreNoRepeatButAnythingElseIs) {
    Add(Kind::Tile, CORNER, "garden");
    Add(Kind::Tile, CORNER_MIRRORED, "garden");
    EXPECT_TRUE(Faults().empty());

    // Each addition misses the exemption in one way: p3 is mirrored but in another masterpiece, p4
    // is no tile, and p5 is an exact copy. All are reported against p1, the first of the group,
    // even p3, which equals p2 cell for cell.
    Add(Kind::Tile, CORNER_MIRRORED, "park");
    Add(Kind::Normal, CORNER_TURNED);
    Add(Kind::Tile, CORNER, "garden");
    const std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 3u) << testing::PrintToString(faults);
    for (const std::string& fault : faults)
        EXPECT_NE(fault.find("the same solution as p1 (p1.pxl)"), std::string::npos) << fault;
}

TEST_F(RulesFixture, OnlyTheFirstTwoStagesOfTheFirstFloorMayBeFree) {
    // In all three pictures each line is settled by its own clue, as 1 1 fills a line of three
    // exactly. Only p3 is reported, because it stands third on the floor.
    const std::initializer_list<std::string_view> full = {"###", "###", "###"};
    const std::initializer_list<std::string_view> bar = {"###", "...", "###"};
    const std::initializer_list<std::string_view> rows = {"###", "...", "#.#"};
    report.floors.push_back(
        {"first", {Add(Kind::Normal, full), Add(Kind::Normal, bar), Add(Kind::Normal, rows)}});
    const std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].find("p3: solved in one round"), 0u) << faults[0];
}

TEST_F(RulesFixture, LaterFloorsNeedAnAdvancedStageLateAndEnoughHardOnes) {
    const std::initializer_list<std::string_view> easy = {"#####", "#...#", "#...#", "#...#",
                                                          "#####"};
    const std::initializer_list<std::string_view> tricky = {"...#.", ".#..#", ".#.#.", "####.",
                                                            "#.#.."};
    report.floors.push_back({"first", {}});
    // The second floor must have an advanced stage but no share of hard ones, so its ring draws
    // one fault where the third floor's heart draws two. The empty first floor only holds its
    // place.
    report.floors.push_back({"second", {Add(Kind::Normal, easy)}});
    report.floors.push_back(
        {"third", {Add(Kind::Normal, {".#.#.", "#####", "#####", ".###.", "..#.."})}});
    report.floors.push_back({"fourth", {Add(Kind::Normal, tricky)}});
    const std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 3u) << testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("normal floor second: no stage of the last third"), std::string::npos);
    EXPECT_NE(faults[1].find("normal floor third: no stage of the last third"), std::string::npos);
    EXPECT_NE(faults[2].find("normal floor third: 0 of 1 stages are hard or expert"),
              std::string::npos);
}

TEST_F(RulesFixture, ATileMayBeNeitherNearlyFullNorNearlyEmpty) {
    // 23 of 25 cells are filled, 92 %, above the limit of 85 %. p2 has as many but is no tile, and
    // its gaps lie elsewhere, so it is no repeat; p3 has 16 of 25, 64 %.
    Add(Kind::Tile, {"#####", "##.##", "#####", "#####", "####."}, "wall");
    Add(Kind::Normal, {"####.", "#####", "##.##", "#####", "#####"});
    Add(Kind::Tile, {"#####", "#...#", "#...#", "#...#", "#####"}, "wall");
    std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].find("p1: 92 % filled"), 0u) << faults[0];
}

}  // namespace
}  // namespace Quillfen::Palomir::Checker
