/*
 * Holds the player's cells beside the picture and turns a move into a list of changes. Apply picks
 * one target state from the first cell, tests each cell of the run against it and writes through
 * Set, the one place where a fill can become Wrong. Both grids keep the same size, fixed at
 * construction, but GetCells hands out the live cells, so a caller must not resize them.
 */
#include "nonogram/CellBoard.h"

#include <stdexcept>
#include <string>

namespace Quillfen::Nonogram {

namespace {

std::string CellText(engine::Vector2Int cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// Rows count from the bottom, so Down lowers y.
engine::Vector2Int StepOf(Direction direction) {
    switch (direction) {
        case Direction::Right:
            return {1, 0};
        case Direction::Left:
            return {-1, 0};
        case Direction::Down:
            return {0, -1};
        default:
            return {0, 1};
    }
}

}  // namespace

engine::Vector2Int Move::Cell(int i) const {
    const engine::Vector2Int step = StepOf(direction);
    return {first.x + step.x * i, first.y + step.y * i};
}

CellBoard::CellBoard(Picture picture_) : picture(std::move(picture_)) {
    cells.resize(picture.size());
    for (size_t y = 0; y < picture.size(); ++y)
        cells[y].assign(picture[y].size(), CellState::None);
}

CellBoard::CellBoard(Cells cells_, Picture picture_)
    : cells(std::move(cells_)), picture(std::move(picture_)) {
    bool sameSize = cells.size() == picture.size();
    // A row count mismatch skips the loop, and the first uneven row ends it, so neither grid is
    // indexed past its end.
    for (size_t y = 0; sameSize && y < cells.size(); ++y)
        sameSize = cells[y].size() == picture[y].size();
    if (!sameSize)
        throw std::invalid_argument("CellBoard: the cells are not of the picture's size");
}

bool CellBoard::Contains(engine::Vector2Int cell) const {
    return cell.y >= 0 && static_cast<size_t>(cell.y) < cells.size() && cell.x >= 0 &&
           static_cast<size_t>(cell.x) < cells[cell.y].size();
}

CellState CellBoard::At(engine::Vector2Int cell) const {
    if (!Contains(cell))
        throw std::out_of_range("CellBoard: cell " + CellText(cell) + " is not on the board");
    return cells[cell.y][cell.x];
}

bool CellBoard::IsPictureCell(engine::Vector2Int cell) const {
    return cell.y >= 0 && static_cast<size_t>(cell.y) < picture.size() && cell.x >= 0 &&
           static_cast<size_t>(cell.x) < picture[cell.y].size() && picture[cell.y][cell.x];
}

CellState CellBoard::CalcChangedCellState(CellState first, MarkType mark, bool lifeMode) {
    switch (first) {
        case CellState::None:
            return mark == MarkType::O ? CellState::Color : CellState::Cross;
        case CellState::Color:
            // Fills cannot be erased in life mode, so O keeps filling from a fill there.
            return lifeMode && mark == MarkType::O ? CellState::Color : CellState::None;
        case CellState::Cross:
        case CellState::Wrong:
            break;
    }
    return CellState::None;
}

bool CellBoard::PossibleChangeCellState(CellState cur, CellState change, bool lifeMode) {
    if (cur == change || cur == CellState::Wrong)
        return false;
    // A fill never overwrites a cross, nor a cross a fill.
    if (change == CellState::Color || change == CellState::Cross)
        return cur == CellState::None;
    // Here `change` is neither a fill nor a cross, so this is an erasure: crosses go in both
    // modes, fills only outside life mode.
    if (cur == CellState::Cross)
        return true;
    return cur == CellState::Color && !lifeMode;
}

std::vector<CellChange> CellBoard::Apply(const Move& move, bool lifeMode) {
    std::vector<CellChange> changes;
    if (!Contains(move.first))
        return changes;
    // Chosen once, before the loop alters the first cell, so the whole run does the same thing.
    const CellState change = CalcChangedCellState(At(move.first), move.mark, lifeMode);
    for (int i = 0; i < move.length; ++i) {
        const engine::Vector2Int cell = move.Cell(i);
        if (!Contains(cell))
            break;
        // Cells that refuse are passed over without ending the run. In life mode, O over None,
        // Cross, None outside the picture and None fills the first, skips the second, turns the
        // third Wrong and leaves the fourth: two changes.
        if (!PossibleChangeCellState(At(cell), change, lifeMode))
            continue;
        changes.push_back(Set(cell, change, lifeMode));
        // A wrong fill ends the run; the cells after it stay as they are.
        if (changes.back().after != change)
            break;
    }
    return changes;
}

CellChange CellBoard::Set(engine::Vector2Int cell, CellState state, bool lifeMode) {
    // At throws off the board before anything is written, and `before` is read ahead of the
    // assignment below.
    const CellChange change{
        cell, At(cell),
        state == CellState::Color && lifeMode && !IsPictureCell(cell) ? CellState::Wrong : state};
    cells[cell.y][cell.x] = change.after;
    return change;
}

std::vector<CellChange> CellBoard::ConvertStrayFills() {
    std::vector<CellChange> changes;
    for (size_t y = 0; y < cells.size(); ++y) {
        for (size_t x = 0; x < cells[y].size(); ++x) {
            const engine::Vector2Int cell{static_cast<int>(x), static_cast<int>(y)};
            // Wrong cells no longer match Color, so a second call returns an empty list. Passing
            // true to Set applies the life mode rule whatever mode the caller is in.
            if (cells[y][x] == CellState::Color && !IsPictureCell(cell))
                changes.push_back(Set(cell, CellState::Wrong, true));
        }
    }
    return changes;
}

}  // namespace Quillfen::Nonogram
