/*
 * Turns key state into presses on the play screen's own buttons, so the keyboard goes through the
 * same callbacks as a finger. Each frame Update first checks that input counts, then clicks at
 * most one of undo, redo and hint, then carries the held direction and the two mark keys. What the
 * keys hold is remembered between frames, so that each press is later matched by a release. Wire
 * has to run first: until then there is no game and every frame only releases.
 */
#include "game/play/PlayKeyboard.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PointerEventData.h"
#include "game/play/PlayKeys.h"
#include "nonogram/controls/PadDirectionButton.h"
#include "nonogram/controls/PressChecker.h"

namespace Quillfen::Palomir {

namespace {

using engine::KeyCode;

using DirectionKeys = KeyCode[PlayKeys::KEYS_PER_DIRECTION];

bool AnyHeld(const engine::Input& input, const DirectionKeys& keys) {
    for (KeyCode key : keys) {
        if (input.GetKey(key))
            return true;
    }
    return false;
}

// Shift+H is the hint, not a step left.
bool AnyDown(const engine::Input& input, const DirectionKeys& keys) {
    for (KeyCode key : keys) {
        // H is both a left key and the hint's key, so a press that completes the hint chord is
        // passed over here, while the other keys of the direction still count.
        if (input.GetKeyDown(key) && !(key == PlayKeys::HINT.key && PlayKeys::HINT.Pressed(input)))
            return true;
    }
    return false;
}

// What a tap on the button would do: nothing while it is hidden or not interactable.
void Click(engine::Button* button) {
    if (button != nullptr && button->isActiveAndEnabled() && button->IsInteractable())
        button->onClick.Invoke();
}

}  // namespace

void PlayKeyboard::Wire(const Nonogram::PlayBoard& board, Popups::PopupStateMachine* popups) {
    game = board.game;
    for (int i = 0; i < 4; ++i) {
        // A control the board lacks leaves a null here, and its keys then do nothing.
        directions[i] =
            board.directionButtons[i] != nullptr
                ? board.directionButtons[i]->GetComponent<Nonogram::PadDirectionButton>()
                : nullptr;
    }
    oChecker = board.pad != nullptr ? board.pad->oButtonPressChecker : nullptr;
    xChecker = board.pad != nullptr ? board.pad->xButtonPressChecker : nullptr;
    undoButton = board.undo != nullptr ? board.undo->undoButton : nullptr;
    redoButton = board.undo != nullptr ? board.undo->redoButton : nullptr;
    hintButton = board.hints != nullptr ? board.hints->button : nullptr;
    popupStateMachine = popups;
}

bool PlayKeyboard::Accepting() const {
    return game != nullptr && game->gameState == Nonogram::GameController::GameState::Play &&
           (popupStateMachine == nullptr ||
            popupStateMachine->stateMachine.CurrentState() == nullptr);
}

void PlayKeyboard::Update() {
    // Held buttons are let go as soon as keys stop counting, so a popup never opens over a
    // cursor that keeps running.
    if (!Accepting()) {
        ReleaseAll();
        return;
    }
    // The arrows step the pad's cursor; Tab still moves the keyboard's focus.
    if (engine::KeyboardFocus* focus = engine::KeyboardFocus::Current())
        focus->TakeArrowKeys();
    const engine::Input& input = engine::Engine::Current().input;
    if (PlayKeys::UNDO.Pressed(input))
        Click(undoButton);
    else if (PlayKeys::REDO.Pressed(input) || PlayKeys::REDO_ALTERNATIVE.Pressed(input))
        Click(redoButton);
    else if (PlayKeys::HINT.Pressed(input))
        Click(hintButton);
    // An undo, a redo or a hint may end the puzzle.
    if (!Accepting()) {
        ReleaseAll();
        return;
    }
    PressDirections(input);
    PressMark(input, PlayKeys::O_MARK, oChecker, oHeld);
    PressMark(input, PlayKeys::X_MARK, xChecker, xHeld);
}

void PlayKeyboard::PressDirections(const engine::Input& input) {
    for (int i = 0; i < 4; ++i) {
        // Control blocks only new steps; a direction already held runs on until its keys are up.
        if (directions[i] == nullptr || input.ControlHeld() ||
            !AnyDown(input, PlayKeys::DIRECTIONS[i]))
            continue;
        // The latest press wins: with left (0) held, pressing right makes this 1, and letting go
        // of left then releases nothing.
        heldDirection = i;
        directions[i]->OnPointerDownCallback.Invoke(*directions[i]);
    }
    // Any of the direction's three keys keeps it held, so swapping from the left arrow to A
    // without a gap does not let go.
    if (heldDirection >= 0 && !AnyHeld(input, PlayKeys::DIRECTIONS[heldDirection]))
        ReleaseDirection();
}

void PlayKeyboard::PressMark(const engine::Input& input, KeyCode key, PressChecker* checker,
                             bool& held) {
    if (checker == nullptr)
        return;
    // Z with Control is undo or redo, so it must not press the O button as well.
    if (!held && input.GetKeyDown(key) && !input.ControlHeld()) {
        held = true;
        engine::PointerEventData press;
        checker->OnPointerDown(press);
    } else if (held && !input.GetKey(key)) {
        ReleaseMark(checker, held);
    }
}

void PlayKeyboard::ReleaseAll() {
    ReleaseDirection();
    ReleaseMark(oChecker, oHeld);
    ReleaseMark(xChecker, xHeld);
}

void PlayKeyboard::ReleaseDirection() {
    if (heldDirection < 0)
        return;
    // No null check is needed, because PressDirections records an index only for a button it
    // found.
    Nonogram::PadDirectionButton* button = directions[heldDirection];
    heldDirection = -1;
    button->OnPointerUpCallback.Invoke(*button);
}

void PlayKeyboard::ReleaseMark(PressChecker* checker, bool& held) {
    // With nothing held this does nothing, which lets ReleaseAll run on every idle frame.
    if (!held || checker == nullptr)
        return;
    held = false;
    engine::PointerEventData release;
    checker->OnPointerUp(release);
}

void PlayKeyboard::OnDisable() {
    // Update no longer runs once disabled, so a held button would otherwise stay pressed.
    ReleaseAll();
}

}  // namespace Quillfen::Palomir
