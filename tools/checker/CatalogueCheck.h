// Checks the compiled assets of the whole catalogue (catalogue.json, the pictures it names and
// strings.json), as the game will read them: every normal stage, every valid masterpiece tile
// and the tutorial must have exactly one solution that line logic reaches without a guess, since
// life mode judges every fill against the picture and a guess would cost the player a life for
// the puzzle's fault. It also checks that every named picture exists at its size, that every
// string has English and Korean text and that the tutorial's lines can be completed in the order
// its pages ask for them; CatalogueRules then judges the catalogue as a whole (the difficulty
// curve of each floor, repeats, free puzzles, tile fill, contrast on the card).
// docs/content.md describes the checks and the grades.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/checker/CardContrast.h"
#include "tools/checker/Clues.h"
#include "tools/checker/Grade.h"
#include "tools/checker/PuzzleSolver.h"

namespace Quillfen::Palomir::Checker {

class CatalogueCheck {
public:
    enum class Kind { Normal, Tile, Tutorial };

    struct Puzzle {
        // The uniqueKey the game saves it under (a tile's "5_garden_1_0", the tutorial's
        // "5_howTo").
        std::string uniqueKey;
        // Where the catalogue lists it, for the report: "normal floor first", ...
        std::string place;
        // The content file it is drawn in, for the messages: "normal/5/cup.pxl",
        // "masterpieces/garden.pxl, tile (1, 0)".
        std::string source;
        Kind kind = Kind::Normal;
        // The masterpiece of a tile.
        std::string masterpiece;
        int width = 0;
        int height = 0;
        // The solution, cell (x, y) at y * width + x with y from the bottom.
        std::vector<bool> solution;
        PuzzleSolver::Result result;
        double milliseconds = 0;
        std::vector<std::string> failures;

        Grade grade() const { return Grade::Of(result); }
    };

    // A colour picture: a normal stage's, or a masterpiece's illustration.
    struct Picture {
        std::string key;
        std::string source;
        CardContrast::Result contrast;
    };

    struct Floor {
        std::string key;
        // The floor's stages that were solved, in the floor's order, as indices into puzzles.
        std::vector<size_t> stages;
    };

    struct Report {
        std::vector<Puzzle> puzzles;
        std::vector<Picture> pictures;
        std::vector<Floor> floors;
        // Faults of the catalogue as a whole: missing pictures and texts, floor order.
        std::vector<std::string> failures;
        // Masterpiece tiles the game never plays (two thirds or more empty), as "5_train_1_0".
        std::vector<std::string> invalidTiles;
        // The whole check, reading included.
        double milliseconds = 0;

        // Every fault, a puzzle's prefixed with its uniqueKey.
        std::vector<std::string> AllFailures() const;
    };

    // The tutorial's pages ask for these lines, in this order, each by itself: (column, row),
    // -1 meaning none, rows from the bottom. The last page's lines follow from the whole-board
    // check, so only the pages that ask for a single line are listed.
    static constexpr int TUTORIAL_LINES[][2] = {{-1, 3}, {1, -1}, {3, -1}, {-1, 2}};

    // Never throws: unreadable or damaged assets are failures in the report.
    static Report Run(const std::filesystem::path& assetsDir);

    // The reason the tutorial's lines cannot be completed in page order, each from its own clue
    // and the lines before it; empty when they can.
    static std::string TutorialOrderFault(const Clues& clues);

    // The failure text for a result that is not Solved; empty for Solved.
    static std::string Explain(const PuzzleSolver::Result& result);
};

}  // namespace Quillfen::Palomir::Checker
