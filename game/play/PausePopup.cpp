/*
 * Turns the buttons into popup results: list and replay leave through the state machine with a
 * one-word string for the popup's opener, while closing goes through the base popup.
 */
#include "game/play/PausePopup.h"

#include <string>

#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void PausePopup::OnListButtonClick() {
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("list")});
    SoundMgr::Instance()->PlayButtonSound();
}

void PausePopup::OnReplayButtonClick() {
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("replay")});
    SoundMgr::Instance()->PlayButtonSound();
}

void PausePopup::Close() {
    Popup::Close();
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
