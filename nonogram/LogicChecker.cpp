/*
 * Turns drags, pad marks and single sets into changes on the CellBoard, announces them, then has
 * the clue-line controller recheck the lines they touch. That recheck can call back into this
 * component: a line that becomes complete may have its empty cells crossed, which goes through
 * ChangeCellState and starts no further check. None is needed, since a cross on an empty cell
 * leaves the runs of fills as they were. Init has to run first, because it gives the board its
 * size and picture.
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

std::string CellText(engine::Vector2Int cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

}  // namespace

void LogicChecker::Init(int width, int height, std::optional<CellStates> restored) {
    // Stays all false when there is no renderer to ask, so no cell then counts as part of the
    // picture.
    CellBoard::Picture picture(height, std::vector<bool>(width, false));
    if (gameController != nullptr && gameController->nonogramRenderer != nullptr) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture[y][x] = gameController->nonogramRenderer->IsColorPixel(x, y);
        }
    }
    // The empty board is built from a copy of the picture and is already in place if the
    // constructor below throws. A size mismatch therefore leaves a usable board, and the picture
    // itself can be moved away afterwards.
    board = CellBoard(picture);
    if (restored) {
        try {
            board = CellBoard(std::move(*restored), std::move(picture));
        } catch (const std::invalid_argument&) {
            engine::Log::Warning("LogicChecker: the restored board is not " +
                                 std::to_string(width) + " x " + std::to_string(height) +
                                 "; starting an empty board");
        }
    }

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

LogicChecker::CellState LogicChecker::GetCellState(int x, int y) const {
    return board.At({x, y});
}

bool LogicChecker::IsColorMarkedCell(int x, int y) const {
    return GetCellState(x, y) == CellState::Color;
}

void LogicChecker::Announce(const CellChange& change, bool saveMotion) {
    CellStateChangedAction.Invoke(change.cell, change.before, change.after, saveMotion);
}

// In life mode the board may store Wrong where Color was asked for, so the result compares what
// the cell became with the request. The change is announced without a test of whether before and
// after differ.
bool LogicChecker::ChangeCellState(int x, int y, CellState changeState, bool saveMotion) {
    const CellChange change = board.Set({x, y}, changeState, NonogramSetting::LifeMode);
    Announce(change, saveMotion);
    return change.after == changeState;
}

void LogicChecker::CheckTouchCells(Direction touchDir, engine::Vector2Int firstCellIndex,
                                   int length) {
    CheckTouchCells(Move{touchDir, firstCellIndex, length, gameController->CurrentMarkType});
}

void LogicChecker::CheckTouchCells(const Move& move) {
    if (!board.Contains(move.first)) {
        engine::Log::Warning("LogicChecker: a drag from " + CellText(move.first) +
                             ", which is not on the board, marks nothing");
        return;
    }
    if (move.length > 0 && !board.Contains(move.Cell(move.length - 1))) {
        engine::Log::Warning("LogicChecker: a drag of " + std::to_string(move.length) +
                             " cells from " + CellText(move.first) +
                             " leaves the board; it stops at the edge");
    }
    // A horizontal drag touches one cell in each column it passes, so those columns are checked
    // one by one, while the row they share is checked once at the end. If a drag to the right from
    // (2, 3) changes three cells, columns 2, 3 and 4 are checked, then row 3.
    const bool horizontal = move.direction == Direction::Right || move.direction == Direction::Left;
    LogicGroupController& lines = *gameController->logicGroupController;
    for (const CellChange& change : board.Apply(move, NonogramSetting::LifeMode)) {
        Announce(change, true);
        if (horizontal) {
            lines.VerticalCompleteCheck(change.cell.x, true);
        } else {
            lines.HorizontalCompleteCheck(change.cell.y, true);
        }
    }
    // Runs even when the drag changed no cell.
    if (horizontal) {
        lines.HorizontalCompleteCheck(move.first.y, true);
    } else {
        lines.VerticalCompleteCheck(move.first.x, true);
    }
    // Comes after the line checks, so crosses they added are part of the same texture update.
    ApplyTexture();
}

bool LogicChecker::CheckPadCell(engine::Vector2Int cellIndex) {
    if (!board.Contains(cellIndex)) {
        engine::Log::Warning("LogicChecker: the pad cell " + CellText(cellIndex) +
                             " is not on the board");
        return true;
    }
    const std::vector<CellChange> changes =
        board.Apply(Move{Direction::Down, cellIndex, 1, gameController->CurrentMarkType},
                    NonogramSetting::LifeMode);
    if (changes.empty())
        return true;
    Announce(changes.front(), true);
    // A single cell can alter the runs of both its column and its row, so both are checked before
    // the texture is applied.
    gameController->logicGroupController->VerticalCompleteCheck(cellIndex.x, true);
    gameController->logicGroupController->HorizontalCompleteCheck(cellIndex.y, true);
    ApplyTexture();
    // A mark that became Wrong was a fill outside the picture.
    return changes.front().after == CellState::Wrong;
}

// Fills, Wrong marks and existing crosses are left alone. The crosses are announced with
// saveMotion true, so they count as recordable changes. The texture is not applied here; a drag or
// pad mark does that when its checks are done.
void LogicChecker::VerticalAutoCross(int x) {
    for (int y = 0; y < gameController->height; ++y) {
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

// Switching off returns at once, so cells that were turned Wrong are not turned back.
void LogicChecker::LifeModeChanged(bool isOn) {
    if (!isOn)
        return;
    // Each conversion costs a life like any wrong fill; the game may fail on the way, and the
    // conversion still goes on.
    for (const CellChange& change : board.ConvertStrayFills())
        Announce(change, true);
    // Lines without a converted cell need the check too: life mode dims single clues whose runs
    // stand in place, while free mode dims a line's clues all together or not at all.
    gameController->logicGroupController->AllCheckLogicGroup();
    ApplyTexture();
}

void LogicChecker::ApplyTexture() {
    gameController->nonogramRenderer->TextureApply();
}

}  // namespace Quillfen::Nonogram
