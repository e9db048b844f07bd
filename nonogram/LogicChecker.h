// The state of every cell of the board and the rules by which marks change it. Every change of a
// cell, whoever causes it, goes through ChangeCellState and is announced once by
// CellStateChangedAction; drawing, lives and undo records hang off that one event.
//
// Reads the game controller's board size, current mark, renderer (which cells belong to the
// picture) and clue-line controller; all must be set before the first mark. Indices handed to the
// operations must lie on the board: ChangeCellState and GetCellState throw std::out_of_range
// otherwise, while the drag and pad operations, fed by the player's input, refuse them with a
// logged warning.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "nonogram/CellState.h"
#include "nonogram/Direction.h"

namespace Quillfen::Nonogram {

class GameController;

class LogicChecker : public engine::Behaviour {
public:
    using CellState = Nonogram::CellState;
    // cellStates[y][x] is cell (x, y); row 0 is the bottom row.
    using CellStates = std::vector<std::vector<CellState>>;

    GameController* gameController = nullptr;
    // (cell, before, after, saveMotion); saveMotion is false only for changes that undo and redo
    // make themselves, which must not be recorded again.
    engine::Event<engine::Vector2Int, CellState, CellState, bool> CellStateChangedAction;
    CellStates cellStates;

    // Adopts a restored board, or starts one with every cell None when there is none. A restored
    // board of another size than width x height is refused with a warning and the board starts
    // empty. Listens to the game controller's life-mode switch from now on.
    void Init(int width, int height, std::optional<CellStates> restored);

    // The live grid, not a copy.
    CellStates& GetCellStates() { return cellStates; }
    CellState GetCellState(int x, int y) const;
    // The cell reader of the clue-line checks: only fills count.
    bool IsColorMarkedCell(int x, int y) const;

    // Applies one finished drag of `length` cells from `firstCellIndex` towards `touchDir`.
    void CheckTouchCells(Direction touchDir, engine::Vector2Int firstCellIndex, int length);
    // Applies one pad mark; true when the pad should stop marking while its key repeats (the cell
    // did not take the mark, or the fill became Wrong).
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
    CellState CalcChangedCellState(engine::Vector2Int firstCellIndex) const;
    bool PossibleChangeCellState(int x, int y, CellState changeState) const;
    bool IsOnBoard(int x, int y) const;
    void ApplyTexture();

    // The controller whose life-mode event this listens to, so it can leave it safely.
    engine::Weak<GameController> subscribedTo;
};

}  // namespace Quillfen::Nonogram
