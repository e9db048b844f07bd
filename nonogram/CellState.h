// The state of one board cell. The numbers are stored in progress.dat, so they must not change.
#pragma once

namespace Quillfen::Nonogram {

enum class CellState : int {
    None = 0,   // empty, unmarked
    Color = 1,  // filled by the player
    Cross = 2,  // crossed out by the player or by auto-cross
    Wrong = 3,  // a fill rejected in life mode; never changes again
};

}  // namespace Quillfen::Nonogram
