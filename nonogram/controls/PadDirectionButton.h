// One direction button of the pad. Tells its listeners, with itself, when it is pressed and
// released.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "nonogram/controls/PadControllState.h"

namespace Quillfen::Nonogram {

class PadDirectionButton : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    using PadDir = PadControllState::PadDir;

    PadDir padDir = PadDir::Down;
    // The handler methods take the plain names.
    engine::Event<PadDirectionButton&> OnPointerUpCallback;
    engine::Event<PadDirectionButton&> OnPointerDownCallback;

    PadDir GetPadDir() const { return padDir; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Quillfen::Nonogram
