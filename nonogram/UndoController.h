// The undo history of free mode. Its unit is the frame: the undoable cell changes of one frame (a
// drag with the auto-crosses it caused, a pad mark, a hint) become one step when the frame ends.
// In life mode the panel, which is this component's own object, is hidden and nothing is recorded;
// turning life mode off always starts an empty history. Only cell states come back: lives, hints
// and settings never do.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "nonogram/CellState.h"

namespace engine {
class Button;
}

namespace Quillfen::Nonogram {

class GameController;

class UndoController : public engine::Behaviour {
public:
    // One cell change.
    struct MessageData {
        int x = 0;
        int y = 0;
        CellState prevCellState = CellState::None;
        CellState cellState = CellState::None;

        MessageData(int x_, int y_, CellState prevCellState_, CellState cellState_)
            : x(x_), y(y_), prevCellState(prevCellState_), cellState(cellState_) {}
        bool operator==(const MessageData&) const = default;
    };
    using Motions = std::vector<MessageData>;

    GameController* gameController = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;
    // Plays the button sound of the sound service; the scene wires it. Empty: silent.
    std::function<void()> playButtonSound;

    // Connects the buttons, follows the game controller's life-mode switch and applies the present
    // life mode. Called once the rest of the puzzle is set up.
    void Init();
    // Records one change of the current frame.
    void AddMotion(const MessageData& messageData);
    // Closes a step: it becomes the newest undo step and nothing can be redone any more.
    void AddMotions(const Motions& motions);

protected:
    void EndOfFrame() override;
    void OnDestroy() override;

private:
    friend class UndoControllerTestPeer;

    void LifeModeChanged(bool isOn);
    void UndoButtonClick();
    void RedoButtonClick();
    // Replays a step without recording it again: redo first to last, undo last to first.
    void SetMotions(const Motions& motions, bool isUndo);
    void SetInteractable(engine::Button* button, bool interactable);
    void Unsubscribe();

    // Used as stacks: the back is the top.
    std::vector<Motions> prevMotions;
    std::vector<Motions> nextMotions;
    Motions currentMotions;

    engine::Weak<GameController> subscribedTo;
    engine::Weak<engine::Button> connectedUndo;
    engine::Weak<engine::Button> connectedRedo;
};

}  // namespace Quillfen::Nonogram
