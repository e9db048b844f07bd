// The clues of one puzzle as the game shows them: the run lengths of every row and column, made
// by the game's own encoder from the puzzle's map, so the checker proves what the player sees.
#pragma once

#include <vector>

#include "nonogram/NonogramMap.h"

namespace Quillfen::Palomir::Checker {

struct Clues {
    static Clues FromMap(const Nonogram::NonogramMap& map);

    int width = 0;
    int height = 0;
    // rows[y] for y from the bottom, runs left to right; columns[x] runs from the bottom up.
    std::vector<std::vector<int>> rows;
    std::vector<std::vector<int>> columns;
};

}  // namespace Quillfen::Palomir::Checker
