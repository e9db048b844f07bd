// The play screen's board: it holds the cells (a CellBoard, which owns the marking rules) and
// ties them to the puzzle. Every change of a cell, whoever causes it, goes through this component
// and is announced once by CellStateChangedAction; drawing, lives and undo records hang off that
// one event. After each changed cell of a drag or pad mark the crossing line is checked, and at
// the end the board texture is applied once.
//
// Reads the game controller's board size, current mark, renderer (which cells belong to the
// picture, taken at Init) and clue-line controller, and the life-mode setting. Indices handed to
// the operations must lie on the board: ChangeCellState and GetCellState throw std::out_of_range
// otherwise, while the drag and pad operations, fed by the player's input, refuse them with a
// logged warning.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "nonogram/CellBoard.h"
#include "nonogram/CellState.h"
#include "nonogram/Direction.h"

namespace Quillfen::Nonogram {

class GameController;

class LogicChecker : public engine::Behaviour {
public:
    using CellState = Nonogram::CellState;
    // cellStates[y][x] is cell (x, y); row 0 is the bottom row.
    using CellStates = CellBoard::Cells;

    GameController* gameController = nullptr;
    // (cell, before, after, saveMotion); saveMotion is false only for changes that undo and redo
    // make themselves, which must not be recorded again. When a drag changes several cells, the
    // board holds all of its changes before the first is announced.
    engine::Event<engine::Vector2Int, CellState, CellState, bool> CellStateChangedAction;
    CellBoard board;

    // Adopts a restored board, or starts one with every cell None when there is none. A restored
    // board of another size than width x height is refused with a warning and the board starts
    // empty. Listens to the game controller's life-mode switch from now on.
    void Init(int width, int height, std::optional<CellStates> restored);

    // The live grid, not a copy.
    CellStates& GetCellStates() { return board.GetCells(); }
    CellState GetCellState(int x, int y) const;
    // The cell reader of the clue-line checks: only fills count.
    bool IsColorMarkedCell(int x, int y) const;

    // Applies one finished drag of `length` cells from `firstCellIndex` towards `touchDir`, with
    // the game controller's current mark.
    void CheckTouchCells(Direction touchDir, engine::Vector2Int firstCellIndex, int length);
    // The same with the move's own mark.
    void CheckTouchCells(const Move& move);
    // Applies one pad mark with the current mark; true when the pad should stop marking while its
    // key repeats (the cell did not take the mark, or the fill became Wrong).
    bool CheckPadCell(engine::Vector2Int cellIndex);
    // Sets one cell and announces it; false when a fill was turned into Wrong (life mode, a cell
    // outside the picture). Does not apply the board texture.
    bool ChangeCellState(int x, int y, CellState changeState, bool saveMotion);
    // Crosses every None cell of column x, bottom up.
    void VerticalAutoCross(int x);
    // Crosses every None cell of row y, left to right.
    void HoriziontalAutoCross(int y);
    // Switching life mode on turns every fill outside the picture into Wrong.
    void LifeModeChanged(bool isOn);

protected:
    void OnDestroy() override;

private:
    void Announce(const CellChange& change, bool saveMotion);
    void ApplyTexture();

    // The controller whose life-mode event this listens to, so it can leave it safely.
    engine::Weak<GameController> subscribedTo;
};

}  // namespace Quillfen::Nonogram
