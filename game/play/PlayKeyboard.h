// The desktop keys of the play screen, on top of the on-screen controls and only through them:
// arrows, WASD and hjkl hold the pad's direction buttons, Z and X hold the O and X buttons,
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, and Shift+H asks for a hint (a plain h is the
// vi key for left, and a hint spent by a slip would be gone). Keys act only while the
// puzzle is played with no popup open, and the arrows then leave the keyboard's focus alone;
// the back key stays with the play flow. Wire it once the
// board and the popup machine exist; both outlive it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "framework/popups/PopupStateMachine.h"
#include "nonogram/PlayBoard.h"

namespace engine {
class Button;
}

namespace Quillfen {
class PressChecker;
}

namespace Quillfen::Nonogram {
class PadDirectionButton;
}

namespace Quillfen::Palomir {

class PlayKeyboard : public engine::Behaviour {
public:
    void Wire(const Nonogram::PlayBoard& board, Popups::PopupStateMachine* popups);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool Accepting() const;
    void PressDirections(const engine::Input& input);
    void PressMark(const engine::Input& input, engine::KeyCode key, PressChecker* checker,
                   bool& held);
    // Lets go of every button the keys hold, as a finger lifted off them would.
    void ReleaseAll();
    void ReleaseDirection();
    static void ReleaseMark(PressChecker* checker, bool& held);

    Nonogram::GameController* game = nullptr;
    Nonogram::PadDirectionButton* directions[4] = {};
    PressChecker* oChecker = nullptr;
    PressChecker* xChecker = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;
    engine::Button* hintButton = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;

    // The direction the keys hold on the pad, -1 for none; a finger may hold another.
    int heldDirection = -1;
    bool oHeld = false;
    bool xHeld = false;
};

}  // namespace Quillfen::Palomir
