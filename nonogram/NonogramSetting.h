// The player's options that change how a puzzle plays: process-wide flags that components read
// directly, kept in the preference store under their own names ("LifeMode", ...) as 1 or 0.
// Main thread only. Changes in memory reach the store only through SaveSettings. The flags belong
// to one run: each run starts with the values below until it loads the store.
#pragma once

#include "engine/RunLocal.h"

namespace Quillfen::Nonogram {

class NonogramSetting {
public:
    static constexpr int TrueInt = 1;
    static constexpr int FalseInt = 0;

    // Life mode rejects wrong fills and costs lives; free mode allows erasing and undo.
    static inline engine::RunLocal<bool> LifeMode = false;
    // A completed line crosses out its remaining empty cells.
    static inline engine::RunLocal<bool> AutoCross = true;
    // Stored and restored like the others; nothing in the game plays differently for it.
    static inline engine::RunLocal<bool> MapColor = false;
    static inline engine::RunLocal<bool> UseVibration = false;

    static bool LoadedSetting() { return loadedSetting; }

    // Reads the four flags, each true when its key is absent, so a first run plays in life mode
    // with auto-cross and vibration on.
    static void LoadSettings();
    static void SaveSettings();

private:
    static inline engine::RunLocal<bool> loadedSetting = false;
};

}  // namespace Quillfen::Nonogram
