// The game's one light/dark switch and its broadcast. Every set raises DrakModeChangeAction with
// the new value, also when the value does not change. Starts light in every run; the stored
// preference is applied by whoever owns it. Main thread only.
#pragma once

#include "engine/Event.h"

namespace Quillfen {

class DarkMode {
public:
    static inline engine::Event<bool> DrakModeChangeAction;

    static bool UseDarkMode() { return useDarkMode; }
    static void SetUseDarkMode(bool value) {
        useDarkMode = value;
        DrakModeChangeAction.Invoke(value);
    }

private:
    static inline bool useDarkMode = false;
};

}  // namespace Quillfen
