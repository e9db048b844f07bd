// Switches for the game's developers, off unless the command line turns them on (--dev-keys),
// so no player reaches them by accident. They belong to one run. Main thread only.
#pragma once

#include "engine/RunLocal.h"

namespace Quillfen::Nonogram {

class DeveloperSettings {
public:
    // The key A clears the running puzzle at once, to reach the completion screen quickly.
    static inline engine::RunLocal<bool> devKeys = false;
};

}  // namespace Quillfen::Nonogram
