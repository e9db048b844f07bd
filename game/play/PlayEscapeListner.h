// The play scene's back-key receiver: with no popup open, the back key acts as the play screen's
// back button.
#pragma once

#include "game/app/EscapeListner.h"

namespace Quillfen::Palomir {

class PlayController;

class PlayEscapeListner : public EscapeListner {
public:
    // Lives in the same scene.
    PlayController* playController = nullptr;

    void EscapeContent() override;
};

}  // namespace Quillfen::Palomir
