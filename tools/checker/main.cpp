// palomir-check [<assets folder>] [--contact-sheet <file.png>]: proves every puzzle of the
// compiled catalogue has one solution that line logic reaches without a guess, prints each
// puzzle's size, grade and the solver's work, and every fault. Exits with 1 on any fault.
// The folder defaults to $PALOMIR_ASSETS, then to the assets of the build it came from.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/checker/CatalogueCheck.h"
#include "tools/checker/ContactSheet.h"

namespace {

using Quillfen::Palomir::Checker::CatalogueCheck;
using Quillfen::Palomir::Checker::Grade;

// Returns 2, so a caller can tell a bad command line from the 1 that faults give.
int Usage() {
    std::cerr << "usage: palomir-check [<assets folder>] [--contact-sheet <file.png>]\n";
    return 2;
}

// Prints a row for each puzzle, then the failures, then the totals. The 20x20 puzzles are also
// summed apart, so their mean time does not mix with that of other sizes.
void Print(const CatalogueCheck::Report& report) {
    double total = 0;
    double twentyTotal = 0;
    int twentyCount = 0;
    for (const CatalogueCheck::Puzzle& puzzle : report.puzzles) {
        const Grade grade = puzzle.grade();
        char line[256];
        // snprintf cuts a row at 255 characters, so a long key or place cannot overrun the buffer.
        // Label() returns a string_view, which need not end in a null character, hence the
        // std::string; that temporary lives until the call returns.
        std::snprintf(line, sizeof line,
                      "%-22s %2dx%-2d  %-6s score %3d  passes %3d  advanced %3d  lines %5d  "
                      "%8.3f ms  %s",
                      puzzle.uniqueKey.c_str(), puzzle.width, puzzle.height,
                      puzzle.failures.empty() ? std::string(grade.Label()).c_str() : "FAIL",
                      grade.Score(), puzzle.result.passes, puzzle.result.advancedSteps,
                      puzzle.result.lineSolves, puzzle.milliseconds, puzzle.place.c_str());
        std::cout << line << "\n";
        total += puzzle.milliseconds;
        if (puzzle.width == 20 && puzzle.height == 20) {
            twentyTotal += puzzle.milliseconds;
            ++twentyCount;
        }
    }
    const auto failures = report.AllFailures();
    for (const std::string& failure : failures)
        std::cout << "FAIL " << failure << "\n";
    std::cout << report.puzzles.size() << " puzzles checked, " << report.invalidTiles
              << " masterpiece tiles left out as two thirds or more empty, " << failures.size()
              << (failures.size() == 1 ? " fault" : " faults") << "; solving took " << total
              << " ms";
    // Without a 20x20 puzzle there is no mean to print, and the division would be by zero.
    if (twentyCount > 0)
        std::cout << ", " << twentyTotal / twentyCount << " ms a 20x20 puzzle";
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::filesystem::path sheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0) {
            // The option takes the next argument whatever it looks like, so as the last argument
            // it has no value and gives the usage.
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
        // A variable that is set but empty counts as unset.
        assets = env != nullptr && *env != '\0' ? env : PALOMIR_BUILD_ASSETS;
    }

    const CatalogueCheck::Report report = CatalogueCheck::Run(assets);
    Print(report);
    int status = report.AllFailures().empty() ? 0 : 1;
    // The sheet is attempted even when puzzles have faults. If writing it throws, the report is
    // already printed and only the exit status changes to 1.
    if (!sheet.empty()) {
        try {
            Quillfen::Palomir::Checker::ContactSheet::Write(assets, sheet);
            std::cout << "contact sheet written to " << sheet.string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "palomir-check: no contact sheet: " << e.what() << "\n";
            status = 1;
        }
    }
    return status;
}
