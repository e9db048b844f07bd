// The one switch between the light and the dark look, and its broadcast. Every set of the
// switch is broadcast, also one that does not change it, so listeners may use it to redraw.
// The switch is light at the start of every run: it resets when the engine shuts down. The
// stored "DarkMode" preference is the options popup's business, not this class's.
#pragma once

#include "engine/Event.h"
#include "engine/RunLocal.h"

namespace Quillfen {

class DarkMode {
public:
    // Subscribers get the new value.
    static inline engine::Event<bool> DrakModeChangeAction;

    static bool UseDarkMode() { return useDarkMode; }
    // Stores the value, then raises DrakModeChangeAction with it.
    static void SetUseDarkMode(bool value);

private:
    static inline engine::RunLocal<bool> useDarkMode = false;
};

}  // namespace Quillfen
