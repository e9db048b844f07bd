/*
 * Loads the compiled catalogue from an asset folder, solves its puzzles and gathers the faults as
 * text, going on after a fault where it can. CatalogueCheck::Run sets the asset root and hands
 * over to Checker, which reads the catalogue and the strings, then walks normal floors,
 * masterpieces and the tutorial. Each playable picture becomes clues, and Solve appends the
 * outcome to report.puzzles, which floors refer to by index. CatalogueRules::Apply comes last,
 * because it compares the puzzles, floors and pictures collected until then.
 */
#include "tools/checker/CatalogueCheck.h"

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "engine/AssetStore.h"
#include "engine/Sprite.h"
#include "game/catalogue/CatalogueFormat.h"
#include "game/catalogue/CatalogueReader.h"
#include "game/selection/BigStagePage.h"
#include "game/ui/Theme.h"
#include "nlohmann/json.hpp"
#include "nonogram/BigStageInfo.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/StageInfo.h"
#include "tools/checker/CatalogueRules.h"

namespace Quillfen::Palomir::Checker {

namespace {

using Json = nlohmann::json;
using Nonogram::BigStageInfo;
using Nonogram::NonogramMap;
using Nonogram::StageInfo;

constexpr int HOW_TO_SIZE = CatalogueFormat::HOW_TO_SIZE;
// The texts the game looks up by fixed keys, besides the picture names.
const char* const FIXED_STRINGS[] = {"ad_loading", "noHint", "HowTo1", "HowTo2", "HowTo3",
                                     "HowTo4",     "HowTo5", "HowTo6", "HowTo7", "HowTo8"};

// An empty string means that the row had no such text, or had something other than a string there.
struct Texts {
    std::string english;
    std::string korean;
};

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The picture at `path`, or null with a failure when it is missing or not width x height.
std::shared_ptr<engine::Texture> LoadPicture(const std::string& path, int width, int height,
                                             const std::string& owner,
                                             std::vector<std::string>& failures) {
    std::shared_ptr<engine::Texture> texture = engine::AssetStore::LoadTexture(path);
    if (!texture) {
        failures.push_back(owner + ": no picture " + path + ".png");
        return nullptr;
    }
    // A picture of the wrong size is refused, not just reported: the callers read the colour
    // picture and the solution at the same coordinates and cut tiles by the expected size.
    if (texture->Width() != width || texture->Height() != height) {
        failures.push_back(owner + ": " + path + ".png is " +
                           Size(texture->Width(), texture->Height()) + ", not " +
                           Size(width, height));
        return nullptr;
    }
    return texture;
}

// Used for the normal stages and the tutorial, which must have something to fill in. Masterpiece
// tiles go through BigStagePage::ValidMapCheck instead.
bool HasFilledCell(const NonogramMap& map) {
    for (const auto& row : map.mapData) {
        for (bool cell : row) {
            if (cell)
                return true;
        }
    }
    return false;
}

// Holds the state of one check. The report is a public member so that CatalogueCheck::Run still
// has what was found so far when Run is cut short by an exception.
class Checker {
public:
    CatalogueCheck::Report report;

    void Run() {
        std::optional<std::string> text = engine::AssetStore::LoadText(CatalogueFormat::ASSET);
        if (!text) {
            report.failures.push_back("no catalogue.json");
            return;
        }
        // What the game would leave out is a fault here: the game must meet nothing it drops.
        CatalogueReader::Reading reading = CatalogueReader::Read(*text);
        for (const std::string& warning : reading.warnings)
            report.failures.push_back("catalogue.json: " + warning);
        // Must come before the floor checks: CheckTexts only looks in the map that this fills, and
        // would report each key as missing.
        ReadStrings();
        CheckNormalFloors(reading.catalogue.normalFloors);
        CheckMasterpieces(reading.catalogue.masterpieceFloors);
        CheckHowTo(reading.catalogue.howToTexture);
        for (const char* key : FIXED_STRINGS)
            CheckTexts(key);
        CatalogueRules::Apply(report);
    }

private:
    void ReadStrings() {
        std::optional<std::string> text = engine::AssetStore::LoadText("strings");
        // With exceptions turned off, damaged JSON parses to a discarded value, which is not an
        // array. A missing file gives null, which is not one either, so the one test below catches
        // both, and the text pointer picks the message.
        Json rows = text ? Json::parse(*text, nullptr, false) : Json();
        if (!rows.is_array()) {
            report.failures.push_back(text ? "strings.json is not a JSON array"
                                           : "no strings.json");
            return;
        }
        for (const Json& row : rows) {
            // The object test must come first, since value() throws on anything but an object.
            if (!row.is_object() || !row.value("key", Json()).is_string()) {
                report.failures.push_back("strings.json: a row without a key: " + row.dump());
                continue;
            }
            auto read = [&row](const char* name) {
                auto it = row.find(name);
                return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            // A key that appears twice keeps its last row. The texts are judged only after the
            // loop, so an earlier row that was replaced is not reported.
            texts[row["key"].get<std::string>()] = Texts{read("english"), read("korean")};
        }
        for (const auto& [key, value] : texts) {
            if (value.english.empty())
                report.failures.push_back("strings: \"" + key + "\" has no English text");
            if (value.korean.empty())
                report.failures.push_back("strings: \"" + key + "\" has no Korean text");
        }
    }

    // The rows themselves were checked when read; here only whether the key has a row.
    void CheckTexts(const std::string& key) {
        if (!texts.count(key))
            report.failures.push_back("strings: no text for \"" + key + "\"");
    }

    // Appends a puzzle to the report and solves it. The returned reference points into
    // report.puzzles and is good only until the next call, which may move the vector's elements,
    // so callers finish with it at once.
    CatalogueCheck::Puzzle& Solve(const NonogramMap& map, CatalogueCheck::Kind kind,
                                  std::string uniqueKey, std::string place, std::string source) {
        CatalogueCheck::Puzzle& puzzle = report.puzzles.emplace_back();
        puzzle.uniqueKey = std::move(uniqueKey);
        puzzle.place = std::move(place);
        puzzle.source = std::move(source);
        puzzle.kind = kind;
        puzzle.width = map.width;
        puzzle.height = map.height;
        // Laying the rows end to end puts cell (x, y) at y * width + x, the index that
        // CatalogueRules uses when it mirrors and draws solutions.
        for (const auto& row : map.mapData)
            puzzle.solution.insert(puzzle.solution.end(), row.begin(), row.end());
        const Clues clues = Clues::FromMap(map);
        // Started after the clues are built, so the time is the solver's alone.
        const auto start = std::chrono::steady_clock::now();
        puzzle.result = solver.Solve(clues);
        puzzle.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Explain is empty only for Solved, so from here on an empty failure list means a solved
        // puzzle; CheckNormalFloors relies on that.
        if (std::string why = CatalogueCheck::Explain(puzzle.result); !why.empty())
            puzzle.failures.push_back(why);
        return puzzle;
    }

    void CheckNormalFloors(const std::vector<CatalogueData::NormalFloor>& floors) {
        for (const CatalogueData::NormalFloor& floor : floors) {
            // Added even if none of its stages passes, because CatalogueRules decides by a floor's
            // position which rules apply to it.
            CatalogueCheck::Floor& checked = report.floors.emplace_back();
            checked.key = floor.key;
            for (const std::string& stage : floor.stageInfosUniqueKeys) {
                // Only solved stages enter the floor, so the rules do not compare grades of
                // puzzles that failed. An index is kept instead of a pointer because puzzles goes
                // on growing.
                if (std::optional<size_t> puzzle = CheckNormalStage(stage, floor.key);
                    puzzle && report.puzzles[*puzzle].failures.empty()) {
                    checked.stages.push_back(*puzzle);
                }
            }
        }
    }

    std::optional<size_t> CheckNormalStage(const std::string& uniqueKey, const std::string& floor) {
        // The game reads any first part but these as size 20; the catalogue must not rely on it.
        const size_t split = uniqueKey.find('_');
        const std::string sizeText = uniqueKey.substr(0, split);
        int size = 0;
        // The text is compared, not parsed, so 05 does not pass for 5 and ends in the failure
        // below.
        for (int s : CatalogueFormat::SIZES) {
            if (sizeText == std::to_string(s))
                size = s;
        }
        if (size == 0) {
            report.failures.push_back("normal floor " + floor + ": " + uniqueKey +
                                      " is not <size>_<key> with a size of 5, 10, 15 or 20");
            return std::nullopt;
        }
        CheckTexts(uniqueKey);
        const std::string key = uniqueKey.substr(split + 1);
        const std::string source = "normal/" + sizeText + "/" + key + ".pxl";
        std::shared_ptr<engine::Texture> color =
            LoadPicture(CatalogueFormat::NormalPicturePath(size, key, true), size, size, uniqueKey,
                        report.failures);
        std::shared_ptr<engine::Texture> solution =
            LoadPicture(CatalogueFormat::NormalPicturePath(size, key, false), size, size, uniqueKey,
                        report.failures);
        // The clues come from the solution, so nothing can be solved without it. A missing colour
        // picture costs only the contrast measurement, and the puzzle is still solved.
        if (!solution)
            return std::nullopt;
        if (color)
            AddPicture(uniqueKey, source, *color, *solution);
        const NonogramMap map = NonogramMap::CreateNonogramMapWidthTexture(*solution);
        if (!HasFilledCell(map)) {
            report.failures.push_back(uniqueKey + ": the solution has no filled cell");
            return std::nullopt;
        }
        Solve(map, CatalogueCheck::Kind::Normal, uniqueKey, "normal floor " + floor, source);
        // Solve has just appended the puzzle, so it is the last one.
        return report.puzzles.size() - 1;
    }

    void AddPicture(const std::string& key, const std::string& source, const engine::Texture& color,
                    const engine::Texture& solution) {
        // Measured against the light theme's panel colour. Only the numbers are kept, not the
        // textures.
        report.pictures.push_back(
            {key, source, CardContrast::Measure(color, solution, Theme::PANEL.light)});
    }

    void CheckMasterpieces(const std::vector<std::vector<CatalogueData::Masterpiece>>& floors) {
        for (size_t f = 0; f < floors.size(); ++f) {
            for (const CatalogueData::Masterpiece& masterpiece : floors[f])
                CheckMasterpiece(masterpiece, static_cast<int>(f));
        }
    }

    void CheckMasterpiece(const CatalogueData::Masterpiece& entry, int floor) {
        // Filled from the catalogue entry so that the game's own code can cut the tiles, name them
        // and decide which are playable.
        BigStageInfo info;
        info.uniqueKey = entry.uniqueKey;
        info.xCount = entry.xCount;
        info.yCount = entry.yCount;
        info.sizeType = static_cast<StageInfo::SizeType>(entry.sizeType);
        const int size = entry.sizeType;
        const std::string owner = "masterpiece " + info.uniqueKey;
        CheckTexts(info.uniqueKey);
        // The picture covers all tiles: 3 by 2 tiles of size 10 need 30 x 20 pixels.
        const int width = info.xCount * size;
        const int height = info.yCount * size;
        auto color = LoadPicture(entry.colorSprite, width, height, owner, report.failures);
        auto map = LoadPicture(entry.mapSprite, width, height, owner, report.failures);
        // Tested after both loads, so that one run reports both pictures if both are at fault.
        if (!color || !map)
            return;
        // The compiler names a masterpiece's pictures after its file.
        std::string picture = entry.colorSprite.substr(entry.colorSprite.rfind('/') + 1);
        // Drops the one-character ending of the sprite's name: garden plus one letter leads to
        // masterpieces/garden.pxl.
        picture.pop_back();
        const std::string source = "masterpieces/" + picture + ".pxl";
        AddPicture(info.uniqueKey, source, *color, *map);
        info.colorSprite = engine::Sprite::Create(color);
        info.mapSprite = engine::Sprite::Create(map);
        info.CreateStageInfos();
        const std::string place =
            "masterpiece " + info.uniqueKey + " (floor " + std::to_string(floor) + ")";
        for (const auto& row : info.stageInfos) {
            for (const StageInfo& tile : row) {
                if (!BigStagePage::ValidMapCheck(info, tile)) {
                    // Not a failure: the tile is only listed, and it is neither solved nor seen by
                    // the rules.
                    report.invalidTiles.push_back(tile.uniqueKey);
                    continue;
                }
                int x = 0;
                int y = 0;
                // The position is wanted only for the message: 5_garden_1_0 is reported as tile
                // (1, 0).
                BigStageInfo::GetXYPosWithUniqueKey(tile.uniqueKey, x, y);
                CatalogueCheck::Puzzle& puzzle = Solve(
                    NonogramMap::CreateNonogramMapWidthColors(info.GetLogicColor(tile), size, size),
                    CatalogueCheck::Kind::Tile, tile.uniqueKey, place,
                    source + ", tile (" + std::to_string(x) + ", " + std::to_string(y) + ")");
                // CatalogueRules needs this to tell mirrored tiles of one masterpiece from repeats
                // between different ones.
                puzzle.masterpiece = info.uniqueKey;
            }
        }
    }

    void CheckHowTo(const std::string& path) {
        if (path.empty())
            return;  // the reader's warning says so
        // Built only for its uniqueKey, so that the report names the tutorial by the game's own
        // key.
        const StageInfo stage("howTo", HOW_TO_SIZE, HOW_TO_SIZE, StageInfo::SizeType::Five);
        std::shared_ptr<engine::Texture> texture =
            LoadPicture(path, HOW_TO_SIZE, HOW_TO_SIZE, "tutorial", report.failures);
        if (!texture)
            return;
        const NonogramMap map = NonogramMap::CreateNonogramMapWidthTexture(*texture);
        if (!HasFilledCell(map)) {
            report.failures.push_back("tutorial: the solution has no filled cell");
            return;
        }
        CatalogueCheck::Puzzle& puzzle = Solve(map, CatalogueCheck::Kind::Tutorial, stage.uniqueKey,
                                               "tutorial", "the tutorial picture");
        // A picture that line logic solves as a whole can still fail here, because the pages ask
        // for single lines in a fixed order. Both faults may end up on the same puzzle.
        if (std::string fault = CatalogueCheck::TutorialOrderFault(Clues::FromMap(map));
            !fault.empty()) {
            puzzle.failures.push_back(fault);
        }
    }

    PuzzleSolver solver;
    std::map<std::string, Texts> texts;
};

}  // namespace

// Faults of the catalogue come first, then those of the puzzles in the order they were checked.
std::vector<std::string> CatalogueCheck::Report::AllFailures() const {
    std::vector<std::string> all = failures;
    for (const Puzzle& puzzle : puzzles) {
        for (const std::string& failure : puzzle.failures)
            all.push_back(puzzle.uniqueKey + ": " + failure);
    }
    return all;
}

CatalogueCheck::Report CatalogueCheck::Run(const std::filesystem::path& assetsDir) {
    const auto start = std::chrono::steady_clock::now();
    engine::AssetStore::SetRoot(assetsDir);
    Checker checker;
    try {
        checker.Run();
    } catch (const std::exception& e) {
        // What was reported before the exception is kept, and the steps after it, among them the
        // catalogue rules, are missing from the report.
        checker.report.failures.push_back(std::string("the check stopped: ") + e.what());
    }
    // Also reached after a caught exception, so the root does not stay on assetsDir.
    engine::AssetStore::SetRoot({});
    checker.report.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The report is a member of a local object, so without the move it would be copied with all
    // its puzzles.
    return std::move(checker.report);
}

// Plays the tutorial's lines on an empty board, one after the other. Each line is solved from its
// own clue and the cells that earlier lines settled, and must come out with no unknown cell; its
// cells are then written back for the lines that cross it. The first line that fails ends the
// check.
std::string CatalogueCheck::TutorialOrderFault(const Clues& clues) {
    using Cell = LineSolver::Cell;
    std::vector<Cell> board(static_cast<size_t>(clues.width * clues.height), Cell::Unknown);
    LineSolver lineSolver;
    std::vector<Cell> line;
    // Counted from 0 while the messages count from 1, so the four lines are reported as pages 4 to
    // 7.
    int page = 3;  // the pages before it ask for no line
    for (const auto& [column, row] : TUTORIAL_LINES) {
        // In each pair one entry is -1: {-1, 3} is row 3 and {1, -1} is column 1.
        const bool isRow = row >= 0;
        const int index = isRow ? row : column;
        const int length = isRow ? clues.width : clues.height;
        // Guards the clue and board indices below when the picture is smaller than the tutorial
        // expects.
        if (index >= (isRow ? clues.height : clues.width))
            return "the tutorial asks for a line the picture does not have";
        // Reaches cell i of the line in the shared board. With width 5, cell 1 of row 3 is 3 * 5 +
        // 1 = 16, and so is cell 3 of column 1; that is how one line passes its result to another.
        auto cell = [&](int i) -> Cell& {
            return board[static_cast<size_t>(isRow ? index * clues.width + i
                                                   : i * clues.width + index)];
        };
        line.clear();
        for (int i = 0; i < length; ++i)
            line.push_back(cell(i));
        const auto& runs = isRow ? clues.rows : clues.columns;
        const std::string name = (isRow ? "row " : "column ") + std::to_string(index);
        if (!lineSolver.Solve(runs[static_cast<size_t>(index)], line))
            return "the tutorial's " + name + " contradicts its clue";
        std::span<const Cell> exact = lineSolver.Exact();
        for (int i = 0; i < length; ++i) {
            // One open cell is enough to fail, since the player would have to guess it on that
            // page.
            if (exact[static_cast<size_t>(i)] == Cell::Unknown) {
                return "tutorial page " + std::to_string(page + 1) + " asks for " + name +
                       (isRow ? " (from the bottom)" : "") +
                       ", but its clue and the lines asked for before it do not settle it";
            }
            cell(i) = exact[static_cast<size_t>(i)];
        }
        ++page;
    }
    return {};
}

std::string CatalogueCheck::Explain(const PuzzleSolver::Result& result) {
    const std::string stall = "line logic stops with " + std::to_string(result.unknownCells) +
                              " of " + std::to_string(result.board.size()) + " cells unknown";
    switch (result.outcome) {
        case PuzzleSolver::Outcome::Solved:
            return {};
        case PuzzleSolver::Outcome::NeedsGuessing:
            return "needs guessing: " + stall + " (the clues have one solution)";
        case PuzzleSolver::Outcome::Ambiguous:
            return "ambiguous: 2+ solutions for its clues; " + stall;
        // The search ran out of guesses, so the text claims neither a single solution nor a second
        // one; it still counts as a failure.
        case PuzzleSolver::Outcome::Undecided:
            return "needs guessing: " + stall + "; no second solution found in " +
                   std::to_string(PuzzleSolver::SEARCH_LIMIT) + " guesses";
        // Each outcome is named and there is no default, so a compiler can warn when a new one is
        // added.
        case PuzzleSolver::Outcome::Contradiction:
            break;
    }
    return "no solution for its clues";
}

}  // namespace Quillfen::Palomir::Checker
