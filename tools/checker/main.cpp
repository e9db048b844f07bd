// palomir-check [<assets folder>] [--contact-sheet <folder>]: proves every puzzle of the
// compiled catalogue has one solution that line logic reaches without a guess, prints each
// puzzle's size, grade and the solver's work, and every fault. Exits with 1 on any fault.
// The folder defaults to $PALOMIR_ASSETS, then to the assets of the build it came from.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "tools/checker/CatalogueCheck.h"
#include "tools/checker/ContactSheet.h"

namespace {

using Quillfen::Palomir::Checker::CatalogueCheck;
using Quillfen::Palomir::Checker::Grade;

int Usage() {
    std::cerr << "usage: palomir-check [<assets folder>] [--contact-sheet <folder>]\n";
    return 2;
}

void PrintPuzzles(const CatalogueCheck::Report& report) {
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles) {
        const Grade grade = puzzle.grade();
        char line[256];
        std::snprintf(line, sizeof line,
                      "%-22s %2dx%-2d  %-6s score %3d  rounds %3d  advanced %2d  lines %5d  "
                      "%8.3f ms  %s",
                      puzzle.uniqueKey.c_str(), puzzle.width, puzzle.height,
                      puzzle.failures.empty() ? std::string(grade.Label()).c_str() : "FAIL",
                      grade.Score(), puzzle.result.rounds, puzzle.result.advancedRounds,
                      puzzle.result.lineSolves, puzzle.milliseconds, puzzle.place.c_str());
        std::cout << line << "\n";
    }
}

// Per floor: the number of stages, how many of each grade, and the largest step from one stage
// to the next; then the masterpieces, the weakest picture on the card and the time taken.
void PrintSummary(const CatalogueCheck::Report& report) {
    for (const CatalogueCheck::Floor& floor : report.floors) {
        int levels[4] = {};
        int step = 0;
        std::string stepAt = "-";
        int advanced = 0;
        for (size_t i = 0; i < floor.stages.size(); ++i) {
            const CatalogueCheck::Puzzle& puzzle = report.puzzles[floor.stages[i]];
            ++levels[puzzle.grade().Level() - 1];
            advanced += puzzle.result.advancedRounds > 0 ? 1 : 0;
            if (i == 0)
                continue;
            const int before = report.puzzles[floor.stages[i - 1]].grade().Score();
            if (puzzle.grade().Score() - before > step) {
                step = puzzle.grade().Score() - before;
                stepAt = std::to_string(before) + " -> " + std::to_string(puzzle.grade().Score()) +
                         " at " + puzzle.uniqueKey;
            }
        }
        std::printf(
            "floor %-7s %3zu stages: %2d easy, %2d medium, %2d hard, %2d expert; %2d need "
            "the advanced step; largest step %s\n",
            floor.key.c_str(), floor.stages.size(), levels[0], levels[1], levels[2], levels[3],
            advanced, stepAt.c_str());
    }
    int tiles = 0;
    std::set<std::string> masterpieces;
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles) {
        if (puzzle.kind == CatalogueCheck::Kind::Tile) {
            ++tiles;
            masterpieces.insert(puzzle.masterpiece);
        }
    }
    // Tiles two thirds or more empty are allowed; the game marks them solved when tapped.
    std::string neverPlayed;
    for (const std::string& key : report.invalidTiles)
        neverPlayed += " " + key;
    std::printf("masterpieces %zu, %d tiles played, %zu never played:%s\n", masterpieces.size(),
                tiles, report.invalidTiles.size(), neverPlayed.c_str());
    const CatalogueCheck::Picture* weakest = nullptr;
    for (const CatalogueCheck::Picture& picture : report.pictures) {
        if (picture.contrast.hasSubject &&
            (!weakest || picture.contrast.card < weakest->contrast.card))
            weakest = &picture;
    }
    if (weakest)
        std::printf("smallest card contrast %.2f:1 (%s)\n", weakest->contrast.card,
                    weakest->key.c_str());
    double solving = 0;
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles)
        solving += puzzle.milliseconds;
    const auto failures = report.AllFailures();
    for (const std::string& failure : failures)
        std::cout << "FAIL " << failure << "\n";
    std::printf("%zu puzzles checked, %zu %s; solving took %.1f ms, the whole check %.1f ms\n",
                report.puzzles.size(), failures.size(), failures.size() == 1 ? "fault" : "faults",
                solving, report.milliseconds);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::filesystem::path sheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0) {
            if (++i == argc)
                return Usage();
            sheet = argv[i];
        } else if (argv[i][0] == '-' || !assets.empty()) {
            return Usage();
        } else {
            assets = argv[i];
        }
    }
    if (assets.empty()) {
        const char* env = std::getenv("PALOMIR_ASSETS");
        assets = env != nullptr && *env != '\0' ? env : PALOMIR_BUILD_ASSETS;
    }

    const CatalogueCheck::Report report = CatalogueCheck::Run(assets);
    PrintPuzzles(report);
    PrintSummary(report);
    int status = report.AllFailures().empty() ? 0 : 1;
    if (!sheet.empty()) {
        try {
            const auto files = Quillfen::Palomir::Checker::ContactSheet::Write(assets, sheet);
            std::cout << files.size() << " contact sheets written to " << sheet.string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "palomir-check: no contact sheet: " << e.what() << "\n";
            status = 1;
        }
    }
    return status;
}
