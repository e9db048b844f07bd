/*
 * Holds the board and turns drags, pad marks, auto-crosses and mode switches into cell changes. A
 * drag or pad mark first gets one target state from CalcChangedCellState, then
 * PossibleChangeCellState filters the cells, and ChangeCellState writes and announces each change.
 * After that the affected clue lines are checked and the texture is applied once. Init must have
 * sized the grid before any of this, and the game controller's renderer and line controller must
 * be set.
 */
#include "nonogram/LogicChecker.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

namespace {

std::string CellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool HasSize(const LogicChecker::CellStates& grid, int width, int height) {
    if (grid.size() != static_cast<size_t>(height))
        return false;
    // Each row is measured, because a grid with the right number of rows may still have a short
    // one, and later code indexes by width.
    for (const auto& row : grid) {
        if (row.size() != static_cast<size_t>(width))
            return false;
    }
    return true;
}

}  // namespace

void LogicChecker::Init(int width, int height, std::optional<CellStates> restored) {
    if (restored && !HasSize(*restored, width, height)) {
        engine::Log::Warning("LogicChecker: the restored board is not " + std::to_string(width) +
                             " x " + std::to_string(height) + "; starting an empty board");
        restored.reset();
    }
    if (restored) {
        cellStates = std::move(*restored);
    } else {
        cellStates.assign(height, std::vector<CellState>(width, CellState::None));
    }

    // Unsubscribes from the controller of an earlier Init, so that one life-mode switch is not
    // handled twice.
    if (GameController* previous = subscribedTo.Get())
        previous->lifeModeChangedAction.RemoveOwner(this);
    subscribedTo = gameController;
    if (gameController != nullptr) {
        gameController->lifeModeChangedAction.Add([this](bool isOn) { LifeModeChanged(isOn); },
                                                  this);
    }
}

void LogicChecker::OnDestroy() {
    if (GameController* controller = subscribedTo.Get())
        controller->lifeModeChangedAction.RemoveOwner(this);
}

bool LogicChecker::IsOnBoard(int x, int y) const {
    // The row is tested before cellStates[y] is read, and the sign before the cast, which would
    // turn -1 into a huge index.
    return y >= 0 && static_cast<size_t>(y) < cellStates.size() && x >= 0 &&
           static_cast<size_t>(x) < cellStates[y].size();
}

LogicChecker::CellState LogicChecker::GetCellState(int x, int y) const {
    if (!IsOnBoard(x, y))
        throw std::out_of_range("LogicChecker: cell " + CellText(x, y) + " is not on the board");
    return cellStates[y][x];
}

bool LogicChecker::IsColorMarkedCell(int x, int y) const {
    return GetCellState(x, y) == CellState::Color;
}

// Chooses what a whole stroke does from its first cell and the current mark. An empty cell takes
// the mark, O giving a fill and X a cross. Starting on a cross erases with either mark, and so
// does starting on a fill, except with O in life mode.
LogicChecker::CellState LogicChecker::CalcChangedCellState(engine::Vector2Int first) const {
    switch (GetCellState(first.x, first.y)) {
        case CellState::None:
            return gameController->CurrentMarkType == GameController::MarkType::O
                       ? CellState::Color
                       : CellState::Cross;
        case CellState::Color:
            // Fills cannot be erased in life mode, so O keeps filling from a fill there.
            if (NonogramSetting::LifeMode &&
                gameController->CurrentMarkType == GameController::MarkType::O) {
                return CellState::Color;
            }
            return CellState::None;
        case CellState::Cross:
        case CellState::Wrong:
            break;
    }
    return CellState::None;
}

bool LogicChecker::PossibleChangeCellState(int x, int y, CellState changeState) const {
    const CellState cur = GetCellState(x, y);
    // Wrong is final: no stroke can overwrite or erase it. A cell already in the target state is
    // refused too, so it causes no event and no undo record.
    if (cur == changeState || cur == CellState::Wrong)
        return false;
    // A fill never overwrites a cross, nor a cross a fill.
    if (changeState == CellState::Color || changeState == CellState::Cross)
        return cur == CellState::None;
    // Only erasing to None gets this far. Crosses can be erased in both modes, fills only in free
    // mode.
    if (cur == CellState::Cross)
        return true;
    return cur == CellState::Color && !NonogramSetting::LifeMode;
}

bool LogicChecker::ChangeCellState(int x, int y, CellState changeState, bool saveMotion) {
    // Throws for a cell off the board before anything is written, which keeps the indexing below
    // in range.
    const CellState before = GetCellState(x, y);
    bool result = true;
    // In life mode a fill outside the picture is stored and announced as Wrong, so listeners never
    // see it as a fill. Other target states pass unchanged.
    if (changeState == CellState::Color && NonogramSetting::LifeMode &&
        !gameController->nonogramRenderer->IsColorPixel(x, y)) {
        changeState = CellState::Wrong;
        result = false;
    }
    // Stored before the event, so a listener that reads the grid finds the new state.
    cellStates[y][x] = changeState;
    CellStateChangedAction.Invoke({x, y}, before, changeState, saveMotion);
    return result;
}

void LogicChecker::CheckTouchCells(Direction touchDir, engine::Vector2Int firstCellIndex,
                                   int length) {
    if (!IsOnBoard(firstCellIndex.x, firstCellIndex.y)) {
        engine::Log::Warning("LogicChecker: a drag from " +
                             CellText(firstCellIndex.x, firstCellIndex.y) +
                             ", which is not on the board, marks nothing");
        return;
    }
    const bool horizontal = touchDir == Direction::Right || touchDir == Direction::Left;
    // The default step is up, since row 0 is the bottom row.
    engine::Vector2Int step{0, 1};
    if (touchDir == Direction::Right) {
        step = {1, 0};
    } else if (touchDir == Direction::Left) {
        step = {-1, 0};
    } else if (touchDir == Direction::Down) {
        step = {0, -1};
    }

    // Worked out once before the loop. After the first cell has changed, the same question would
    // give another answer: in free mode an O drag from an empty cell would fill it and then
    // calculate None.
    const CellState change = CalcChangedCellState(firstCellIndex);
    LogicGroupController& lines = *gameController->logicGroupController;
    engine::Vector2Int cell = firstCellIndex;
    for (int i = 0; i < length; ++i, cell += step) {
        if (!IsOnBoard(cell.x, cell.y)) {
            engine::Log::Warning("LogicChecker: a drag of " + std::to_string(length) +
                                 " cells from " + CellText(firstCellIndex.x, firstCellIndex.y) +
                                 " leaves the board; it stops at the edge");
            break;
        }
        // Cells that cannot take the change are passed over without ending the drag. A fill drag
        // over None, Cross, None fills the first and third cells.
        if (!PossibleChangeCellState(cell.x, cell.y, change))
            continue;
        const bool ok = ChangeCellState(cell.x, cell.y, change, true);
        // Each cell of a horizontal drag lies in a different column, so its column is checked at
        // once, while the shared row waits until the loop is done. Vertical drags swap the two
        // roles.
        if (horizontal) {
            lines.VerticalCompleteCheck(cell.x, true);
        } else {
            lines.HorizontalCompleteCheck(cell.y, true);
        }
        // A wrong fill ends the drag; the cells after it stay as they are.
        if (!ok)
            break;
    }
    // Reached after an early stop as well, so the cells marked before a wrong fill or the board's
    // edge still count for the shared line.
    if (horizontal) {
        lines.HorizontalCompleteCheck(firstCellIndex.y, true);
    } else {
        lines.VerticalCompleteCheck(firstCellIndex.x, true);
    }
    ApplyTexture();
}

bool LogicChecker::CheckPadCell(engine::Vector2Int cellIndex) {
    if (!IsOnBoard(cellIndex.x, cellIndex.y)) {
        engine::Log::Warning("LogicChecker: the pad cell " + CellText(cellIndex.x, cellIndex.y) +
                             " is not on the board");
        return true;
    }
    const CellState change = CalcChangedCellState(cellIndex);
    if (!PossibleChangeCellState(cellIndex.x, cellIndex.y, change))
        return true;
    // The result is inverted on return: an accepted mark gives false, so the pad goes on marking,
    // and a fill turned Wrong gives true.
    const bool ok = ChangeCellState(cellIndex.x, cellIndex.y, change, true);
    gameController->logicGroupController->VerticalCompleteCheck(cellIndex.x, true);
    gameController->logicGroupController->HorizontalCompleteCheck(cellIndex.y, true);
    ApplyTexture();
    return !ok;
}

void LogicChecker::VerticalAutoCross(int x) {
    for (int y = 0; y < gameController->height; ++y) {
        // Only empty cells are crossed, so fills and Wrong cells stay. Passing true as saveMotion
        // lets the crosses be recorded for undo along with the mark that caused them.
        if (GetCellState(x, y) == CellState::None)
            ChangeCellState(x, y, CellState::Cross, true);
    }
}

void LogicChecker::HoriziontalAutoCross(int y) {
    for (int x = 0; x < gameController->width; ++x) {
        if (GetCellState(x, y) == CellState::None)
            ChangeCellState(x, y, CellState::Cross, true);
    }
}

void LogicChecker::LifeModeChanged(bool isOn) {
    // Switching life mode off converts nothing back; cells that are Wrong stay Wrong.
    if (!isOn)
        return;
    const NonogramRenderer& renderer = *gameController->nonogramRenderer;
    for (size_t y = 0; y < cellStates.size(); ++y) {
        for (size_t x = 0; x < cellStates[y].size(); ++x) {
            const int cx = static_cast<int>(x);
            const int cy = static_cast<int>(y);
            // Each conversion costs a life like any wrong fill; the game may fail on the way,
            // and the conversion still goes on.
            if (cellStates[y][x] == CellState::Color && !renderer.IsColorPixel(cx, cy))
                ChangeCellState(cx, cy, CellState::Wrong, true);
        }
    }
    // Conversions can touch any row or column, and a Wrong cell no longer counts as a fill, so all
    // lines are checked again once the whole grid is converted.
    gameController->logicGroupController->AllCheckLogicGroup();
    ApplyTexture();
}

void LogicChecker::ApplyTexture() {
    gameController->nonogramRenderer->TextureApply();
}

}  // namespace Quillfen::Nonogram
