/*
 * Passes the back key on to the play controller, or drops it while none is set.
 */
#include "game/play/PlayEscapeListner.h"

#include "game/play/PlayController.h"

namespace Quillfen::Palomir {

void PlayEscapeListner::EscapeContent() {
    if (playController != nullptr)
        playController->OnBackButtonClick();
}

}  // namespace Quillfen::Palomir
