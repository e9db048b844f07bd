// The player's options that change how a puzzle plays: process-wide flags that components read
// directly, kept in the preference store under their own names ("LifeMode", ...) as 1 or 0.
// Main thread only. Changes in memory reach the store only through SaveSettings.
#pragma once

namespace Quillfen::Nonogram {

class NonogramSetting {
public:
    static constexpr int TrueInt = 1;
    static constexpr int FalseInt = 0;

    // Life mode rejects wrong fills and costs lives; free mode allows erasing and undo.
    static inline bool LifeMode = false;
    // A completed line crosses out its remaining empty cells.
    static inline bool AutoCross = true;
    // Stored and restored like the others; nothing in the game plays differently for it.
    static inline bool MapColor = false;
    static inline bool UseVibration = false;

    static bool LoadedSetting() { return loadedSetting; }

    // Reads the four flags, each true when its key is absent, so a first run plays in life mode
    // with auto-cross and vibration on.
    static void LoadSettings();
    static void SaveSettings();

private:
    static inline bool loadedSetting = false;
};

}  // namespace Quillfen::Nonogram
