// Owns the clue views of every column and row, sizes their labels for the board, and decides after
// every change whether a line is complete. When a line becomes complete it may cross out its
// empty cells (auto-cross); whenever no incomplete line is left, completeAction is raised, once
// per check that leaves it so, and listeners ignore repeats.
//
// Reads the game controller's LogicChecker for the player's fills. The map given to Init must
// outlive the views' use of it (the game controller keeps it for the whole puzzle).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "nonogram/LogicGroupViewControll.h"
#include "nonogram/NonogramMap.h"

namespace Quillfen::Nonogram {

class GameController;

class LogicGroupController : public engine::Behaviour {
public:
    // The width budget, in layout units, of the clue labels of one line...
    static constexpr float MAX_WIDTH = 94;
    // ...and the label height that belongs to it.
    static constexpr float MAX_HEIGHT = MAX_WIDTH * 1.2f;

    GameController* gameController = nullptr;
    LogicGroupViewControll::Prefab vLogicGroupTemplate;
    LogicGroupViewControll::Prefab hLogicGroupTemplate;
    // Lays the column views out left to right, and the row views top down, in creation order.
    engine::RectTransform* verticalLogicGroupHolder = nullptr;
    engine::RectTransform* horizontalLogicGroupHolder = nullptr;
    // The view of column x at index x, of row y at index y.
    std::vector<LogicGroupViewControll*> verticalviewController;
    std::vector<LogicGroupViewControll*> horizontalviewController;
    engine::Event<> completeAction;
    const NonogramMap* nonogramMap = nullptr;
    int unCompleteLogicGroupCount = 0;

    // Builds every view for the map (replacing those of an earlier map) and sizes the labels.
    void Init(const NonogramMap& map);
    // Re-evaluate one line; auto-cross is allowed everywhere but in undo and redo.
    void VerticalCompleteCheck(int x, bool useAutoCross);
    void HorizontalCompleteCheck(int y, bool useAutoCross);
    // Every column, then every row, auto-cross allowed.
    void AllCheckLogicGroup();
    // With auto-cross on, crosses out the lines that are complete already: those without clues.
    void EmptyLogicGroupAutoCross();
    // Outlines column index.x and row index.y only; (-1, -1) outlines nothing.
    void SetActiveOutline(engine::Vector2Int index);
    bool GetVerticalLogicGroupCompleted(int x) const;
    bool GetHorizontalLogicGroupCompleted(int y) const;

private:
    void CompleteCheck();
    void DestroyViews();
};

}  // namespace Quillfen::Nonogram
