// Tells whether the button it sits on is held down, and calls back on press and release. The
// flag changes before the callback runs, so a press handler already reads it as held.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Quillfen {

class PressChecker : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    bool IsPressing = false;
    // One callback each; setting one replaces the one before. Empty ones are skipped. (The
    // handler methods take the plain names.)
    std::function<void()> OnPointerUpCallback;
    std::function<void()> OnPointerDownCallback;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Quillfen
