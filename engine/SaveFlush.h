// Where the data folder is kept in memory in front of slower storage (the browser's IndexedDB),
// the host installs the flush that carries what was written there. A save then counts as done
// only once a flush that began after its write has finished: SaveFailures hears of it only then,
// as a save that worked, or, when the flush failed, as one that failed, which tells the player.
// Without a flush a save is done when its write returns. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/FileWriteError.h"

namespace engine {

class SaveFlush {
public:
    // Called once, on the main thread, when a flush has finished: empty when it worked.
    using Done = std::function<void(const std::optional<FileWriteError>& fault)>;
    // Carries everything written so far to the storage, then calls `done` (later, or at once).
    using Flush = std::function<void(Done done)>;

    // Installed for the running engine's run and dropped, with the saves waiting for it, when the
    // run ends (SaveFailures forgets its faults then too); an empty function removes it, and
    // saves still waiting for a flush then count as done.
    static void Install(Flush flush);

    // The save of `file` was written (SaveFailures::Succeeded asks): true when it is to count
    // only after a flush, which is then started or, while one runs, queued to follow it.
    static bool Defer(const std::filesystem::path& file);

    // Saves whose flush has not finished yet, and ones whose flush failed.
    static bool Pending();
    // Starts a flush of what is pending, unless one runs (as the page is hidden, to be safe).
    static void FlushNow();
};

}  // namespace engine
