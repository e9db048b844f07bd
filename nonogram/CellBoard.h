// The cells of one board and the rules by which marks change them, as a plain value: it reads no
// setting, raises no event and needs no scene. A move is applied whole and answered with the
// changes it made, in the order it made them, for the caller to announce. The board knows which
// cells belong to the picture, since in life mode a fill outside it becomes Wrong.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "nonogram/CellState.h"
#include "nonogram/Direction.h"
#include "nonogram/MarkType.h"

namespace Quillfen::Nonogram {

// One mark of the player: `length` cells from `first` towards `direction` (Right, Left, Down,
// and Up for any other value), each taking the change that the first cell and `mark` choose.
struct Move {
    Direction direction = Direction::Down;
    engine::Vector2Int first;
    int length = 1;
    MarkType mark = MarkType::O;

    // Cell i of the run, i = 0 being `first`.
    engine::Vector2Int Cell(int i) const;
};

struct CellChange {
    engine::Vector2Int cell;
    CellState before = CellState::None;
    CellState after = CellState::None;
    bool operator==(const CellChange&) const = default;
};

class CellBoard {
public:
    // cells[y][x] is cell (x, y), row 0 at the bottom; the picture likewise.
    using Cells = std::vector<std::vector<CellState>>;
    using Picture = std::vector<std::vector<bool>>;

    CellBoard() = default;
    // Every cell None, at the picture's size.
    explicit CellBoard(Picture picture);
    // Throws std::invalid_argument unless `cells` has the picture's size.
    CellBoard(Cells cells, Picture picture);

    bool Contains(engine::Vector2Int cell) const;
    // Throws std::out_of_range off the board.
    CellState At(engine::Vector2Int cell) const;
    // The live cells, not a copy.
    Cells& GetCells() { return cells; }
    const Cells& GetCells() const { return cells; }

    // The change a move applies, from the state of its first cell.
    static CellState CalcChangedCellState(CellState first, MarkType mark, bool lifeMode);
    // Whether a cell in state `cur` takes `change`.
    static bool PossibleChangeCellState(CellState cur, CellState change, bool lifeMode);

    // Changes every cell of the run that takes the move's change, in walk order; a fill that
    // becomes Wrong ends the run. The run stops at the board's edge; a move whose first cell is
    // off the board changes nothing.
    std::vector<CellChange> Apply(const Move& move, bool lifeMode);
    // Sets one cell to `state`, except that in life mode a fill outside the picture becomes
    // Wrong. Throws std::out_of_range off the board.
    CellChange Set(engine::Vector2Int cell, CellState state, bool lifeMode);
    // Life mode switched on: every fill outside the picture becomes Wrong, row by row from the
    // bottom, each row from the left.
    std::vector<CellChange> ConvertStrayFills();

private:
    bool IsPictureCell(engine::Vector2Int cell) const;

    Cells cells;
    Picture picture;
};

}  // namespace Quillfen::Nonogram
