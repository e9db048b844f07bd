// How hard a line-solvable puzzle is, from the solver's work: every sweep over the lines that
// found something is one pass, and every time the overlap rule was stuck on every line and full
// line logic had to be used counts ADVANCED_WEIGHT passes more. Puzzles are ordered by Score();
// Level() sorts the score into four bands for the report.
#pragma once

#include <compare>
#include <string_view>

#include "tools/checker/PuzzleSolver.h"

namespace Quillfen::Palomir::Checker {

class Grade {
public:
    static constexpr int ADVANCED_WEIGHT = 3;
    // The highest score of each band but the last: easy, medium, hard; above is expert.
    static constexpr int BAND_TOPS[] = {3, 6, 10};

    constexpr Grade(int passes_, int advancedSteps_)
        : passes(passes_), advancedSteps(advancedSteps_) {}
    static Grade Of(const PuzzleSolver::Result& result) {
        return Grade(result.passes, result.advancedSteps);
    }

    constexpr int Score() const { return passes + ADVANCED_WEIGHT * advancedSteps; }
    // 1 (easy) to 4 (expert).
    int Level() const;
    std::string_view Label() const;

    constexpr std::strong_ordering operator<=>(const Grade& other) const {
        return Score() <=> other.Score();
    }
    constexpr bool operator==(const Grade& other) const { return Score() == other.Score(); }

    int passes;
    int advancedSteps;
};

}  // namespace Quillfen::Palomir::Checker
