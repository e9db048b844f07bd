// Marking by dragging a finger: a straight run along the row or column of the pressed cell, its
// end following the finger and locked to the dominant axis, shown by a highlight and the run
// length above the finger. Releasing hands the run to the cell rules once; releasing over the
// clues (left of or above the board) or exiting without the apply flag drops it.
//
// Enter takes [PointerEventData*] of the finger that went down; Exit takes [bool apply], and an
// empty list (another state taking over) counts as false.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "nonogram/Direction.h"
#include "nonogram/controls/ControllState.h"

namespace engine {
struct PointerEventData;
}

namespace Quillfen::Nonogram {

class GameController;
class ITutorialPopup;
class TouchInfoImage;

class TouchControllState : public ControllState {
public:
    // The cell last addressed by touch or pad, for the whole program: the pad's cursor stands on
    // it. Reset to (0, 0) when the touch state is registered.
    static inline engine::Vector2Int LAST_TOUCH_CELL_INDEX{0, 0};

    TouchControllState() { controllType = ControllType::Touch; }

    GameController* gameController = nullptr;
    // Anchored at the input field's lower-left corner, like the cells.
    engine::RectTransform* highlightImage = nullptr;
    // The play screen's current popup when it is the tutorial popup, else null; wired by the
    // scene from its popup machine and read only during the tutorial.
    std::function<const ITutorialPopup*()> currentTutorialPopup;
    TouchInfoImage* touchInfoImage = nullptr;
    // The event system's record of the finger that started the drag, kept up to date while that
    // finger is down; null between drags.
    engine::PointerEventData* eventData = nullptr;
    engine::Vector2Int beforeClampLastTouchIndex{-1, -1};
    // A drag begun with the right mouse button marks with the mark that is not selected, for
    // that drag only, as desktop players expect of the second button.
    bool useOtherMark = false;

    void Init(StateMachine::IStateMachineBase& stateMachine) override;
    void Enter(const StateMachine::StateArgs& args) override;
    void Exit(const StateMachine::StateArgs& args) override;

    // Follows the finger that started the drag; drags of other fingers still down are ignored.
    void OnDrag(engine::PointerEventData& eventData);
    void OnDragInHwoTo(engine::PointerEventData& eventData);

    // The cell under a screen position, clamped to the board.
    void GetTouchIndex(engine::Vector2 touchPos, engine::Vector2Int& touchCellIndex) const;
    // Locks the run from `firstTouchIndex` to `lastTouchIndex` to one axis (vertical on a tie)
    // and gives its direction; a single cell is Down with length (1, 1).
    static Direction DirAndLengthCalculate(engine::Vector2Int firstTouchIndex,
                                           engine::Vector2Int lastTouchIndex,
                                           engine::Vector2Int& clampLastTouchIndex,
                                           engine::Vector2Int& length);
    void SetHighlightImageSizeAndPos(engine::Vector2Int firstTouchIndex,
                                     engine::Vector2 touchPosition);
    // On the board, or beyond its right or bottom edge: a release there still marks, up to the
    // edge cell. Over the clues it does not.
    bool IsContainsMapArea(engine::Vector2 touchPosition) const;

private:
    // During the tutorial with its popup open, whether the popup lets the board take a touch
    // at this position; true otherwise.
    bool TutorialAllows(engine::Vector2 position) const;
};

}  // namespace Quillfen::Nonogram
