// The popup "Exit", opened by going back from the lobby: it asks whether to leave the game, and
// offers the store page for a review.
#pragma once

#include "framework/popups/Popup.h"

namespace Quillfen::Palomir {

class ExitPopup : public Popups::Popup {
public:
    // Quits the application.
    void OnExitButtonClick();
    // Where the game has no store page to open (a desktop), thanks the player in a toast.
    void OnReviewButtonClick();
};

}  // namespace Quillfen::Palomir
