// The pause popup of the play scene ("Pause"): "list" leaves for the menu keeping the board,
// "replay" starts the stage afresh, and closing (its continue button, the back key) resumes with
// no result.
#pragma once

#include "framework/popups/CallbackPopup.h"

namespace Quillfen::Palomir {

class PausePopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "Pause";

    void OnListButtonClick();
    void OnReplayButtonClick();
    // Resumes: no result, then the button sound.
    void Close() override;
};

}  // namespace Quillfen::Palomir
