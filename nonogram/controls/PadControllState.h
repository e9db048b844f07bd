// Marking with the on-screen pad: four direction buttons move a one-cell cursor over the board,
// wrapping at every edge, and the O and X buttons mark the cell under it. A held direction steps
// once at once, again after FIRST_MOVE_DELAY and then every MOVE_DELAY; holding O or X while
// moving marks every cell the cursor reaches until a mark is refused or wrong. The cursor stands
// on TouchControllState::LAST_TOUCH_CELL_INDEX, so it starts where the last drag ended.
#pragma once

#include <vector>

#include "nonogram/controls/ControllState.h"

namespace Quillfen {
class PressChecker;
}

namespace Quillfen::Nonogram {

class GameController;
class SelectedCellGrid;
class PadDirectionButton;

class PadControllState : public ControllState {
public:
    enum class PadDir : int { Left = 0, Right = 1, Down = 2, Up = 3 };

    static constexpr float FIRST_MOVE_DELAY = 0.2f;
    static constexpr float MOVE_DELAY = 0.1f;

    PadControllState() { controllType = ControllType::Pad; }

    GameController* gameController = nullptr;
    SelectedCellGrid* selectedCellGrid = nullptr;
    std::vector<PadDirectionButton*> padDirectionButtons;
    PressChecker* oButtonPressChecker = nullptr;
    PressChecker* xButtonPressChecker = nullptr;
    PadDirectionButton* activePadDirectionButton = nullptr;
    bool isPressing = false;
    bool isBeforeWrong = false;
    float firstPressTime = 0;
    float timeAfterPressing = 0;

    void Init(StateMachine::IStateMachineBase& stateMachine) override;
    // The cursor takes the new size where it stands.
    void CellSizeChanged() override;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;

    void SetSelectedCellGridPositionWithIndex();
    void PadButtonDown(PadDirectionButton& padDirectionButton);
    void PadButtonUp(PadDirectionButton& padDirectionButton);
    void MoveSelectedCellGrid(PadDir padDir);
    // Applies the current mark to the cursor cell, with the feedback of a mark.
    void CheckSelectedCell();

protected:
    void Update() override;

private:
    bool IsMarkButtonHeld() const;
    void Hold(PadDirectionButton& padDirectionButton);
};

}  // namespace Quillfen::Nonogram
