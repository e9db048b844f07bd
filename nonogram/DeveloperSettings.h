// Switches for the game's developers, off unless the command line turns them on (--dev-keys),
// so no player reaches them by accident. Main thread only; the game resets them when the engine
// shuts down.
#pragma once

namespace Quillfen::Nonogram {

class DeveloperSettings {
public:
    // The key A clears the running puzzle at once, to reach the completion screen quickly.
    static inline bool devKeys = false;
};

}  // namespace Quillfen::Nonogram
