// Hands the back key to the lobby while scene "Main" is loaded and no popup is open.
#pragma once

#include "game/app/EscapeListner.h"
#include "game/menu/MainController.h"

namespace Quillfen::Palomir {

class MainEscapeListner : public EscapeListner {
public:
    // Lives as long as the receiver.
    MainController* mainController = nullptr;

    // Goes back as the back button does.
    void EscapeContent() override;
};

}  // namespace Quillfen::Palomir
