// The play screen's puzzle, built in code over a parent that covers the screen in the 576 x 1024
// reference layout: the lives along the top, the board (input field, picture, grid, crosses, the
// touch highlight and its run-length label, the pad cursor) with the clue views above it and to
// its left, and the pad below: four direction buttons, the hint and undo panels and the O and X
// buttons, every piece wired to one GameController. The corners of the top strip (TOP_BAR units)
// are left free for the screen's own buttons and the bottom strip (BOTTOM_BAR) for the banner.
// The board hangs from the top of the parent and the pad from its bottom, so a taller screen
// opens the space between them. For each map the board and its clue bands are fitted into the
// room between the top strip and the pad (`fit`): the bands take what the map's clues need at a
// readable size and the board shrinks to make it.
//
// Looks are plain: grey buttons, neutral clue and highlight colours. The game dresses them, and
// wires the sounds, vibration and toasts, which are left empty (silent). Call
// GameController::Init once the layout has run (the cell size comes from the board's size).
#pragma once

#include "engine/GameObject.h"
#include "nonogram/BoardFit.h"
#include "nonogram/CrossController.h"
#include "nonogram/GameController.h"
#include "nonogram/GridGenerator.h"
#include "nonogram/HintController.h"
#include "nonogram/LifeController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/UndoController.h"
#include "nonogram/controls/InputController.h"
#include "nonogram/controls/PadControllState.h"
#include "nonogram/controls/SelectedCellGrid.h"
#include "nonogram/controls/TouchControllState.h"

namespace Quillfen::Nonogram {

struct PlayBoard {
    static constexpr float TOP_BAR = 96;
    // Left free along the bottom for the banner advertisement.
    static constexpr float BOTTOM_BAR = 96;
    static constexpr float BOARD_SIZE = 456;
    static constexpr float BUTTON_SIZE = 76;

    GameController* game = nullptr;
    InputController* input = nullptr;
    NonogramRenderer* renderer = nullptr;
    GridGenerator* grid = nullptr;
    CrossController* crosses = nullptr;
    LogicChecker* checker = nullptr;
    LogicGroupController* lines = nullptr;
    LifeController* lives = nullptr;
    HintController* hints = nullptr;
    UndoController* undo = nullptr;
    TouchControllState* touch = nullptr;
    PadControllState* pad = nullptr;
    SelectedCellGrid* cursor = nullptr;
    // On the board; its room lies between the top strip and the pad.
    BoardFit* fit = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* highlight = nullptr;
    engine::GameObject* touchLabel = nullptr;
    engine::GameObject* hintButton = nullptr;
    engine::GameObject* undoButton = nullptr;
    engine::GameObject* redoButton = nullptr;
    engine::GameObject* oButton = nullptr;
    engine::GameObject* xButton = nullptr;
    // In PadDir order: left, right, down, up.
    engine::GameObject* directionButtons[4] = {};

    // Builds everything under `parent` and wires it; the GameController is on "Game".
    static PlayBoard Build(engine::GameObject* parent);

private:
    // The parts, in the order Build makes them; each needs those before it.
    void BuildBoardAndClues(engine::GameObject* parent);
    // The input field over the board, with the picture, the grid and the crosses; given back.
    engine::GameObject* BuildField();
    // The touch state, its highlight and the run-length label.
    void BuildTouch(engine::GameObject* field);
    // The pad's cursor and the pad state.
    void BuildCursor(engine::GameObject* field);
    void BuildLives(engine::GameObject* parent);
    // The direction, O and X buttons; their holder is given back.
    engine::GameObject* BuildPad(engine::GameObject* parent);
    // The hint, undo and redo buttons.
    void BuildTools(engine::GameObject* padButtons);
    // Hands the game controller its collaborators.
    void Wire();
};

}  // namespace Quillfen::Nonogram
