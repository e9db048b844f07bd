/*
 * Routes the back key into MainController::OnBackButtonClick, which picks the screen or popup.
 */
#include "game/menu/MainEscapeListner.h"

namespace Quillfen::Palomir {

void MainEscapeListner::EscapeContent() {
    mainController->OnBackButtonClick();
}

}  // namespace Quillfen::Palomir
