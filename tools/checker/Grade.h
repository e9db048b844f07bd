// How hard a line-solvable puzzle is, from the solver's work: every round of line logic that
// found something counts one, and every round in which the overlap was stuck on every line and
// full line logic had to be used counts ADVANCED_WEIGHT more. Puzzles are ordered by Score();
// Level() sorts the score into four bands.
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

    constexpr Grade(int rounds_, int advancedRounds_)
        : rounds(rounds_), advancedRounds(advancedRounds_) {}
    static Grade Of(const PuzzleSolver::Result& result) {
        return Grade(result.rounds, result.advancedRounds);
    }

    constexpr int Score() const { return rounds + ADVANCED_WEIGHT * advancedRounds; }
    // 1 (easy) to 4 (expert).
    int Level() const;
    std::string_view Label() const;

    constexpr std::strong_ordering operator<=>(const Grade& other) const {
        return Score() <=> other.Score();
    }
    constexpr bool operator==(const Grade& other) const { return Score() == other.Score(); }

    int rounds;
    int advancedRounds;
};

}  // namespace Quillfen::Palomir::Checker
