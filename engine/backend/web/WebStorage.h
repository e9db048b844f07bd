// The data folder of the web build: a folder of Emscripten's memory file system, loaded from the
// browser's IndexedDB before the game starts (one record per file, WebHost.js) and flushed back
// after every save, all files in one transaction; a save counts as done only once its flush has
// finished (SaveFlush). A store that is full, refused (a private window) or missing leaves the
// game playing on the memory alone and tells the player once that progress cannot be kept; the
// log says why. After a failed load nothing is flushed, so what the store holds is never
// replaced by an empty folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/FileWriteError.h"

namespace engine {

class WebStorage {
public:
    static constexpr const char* FOLDER = "/palomir";

    // Mounts FOLDER, loads it from IndexedDB and then calls `loaded` (from a later event).
    static void Open(std::function<void()> loaded);
    // Installs the flush for the running engine: SaveFlush carries every save to IndexedDB.
    static void InstallFlush();
    // Carries the folder to the storage one last time, after the engine is gone (the game quit),
    // unless the store could not be loaded.
    static void FlushAtExit();
    // Why the store could not be loaded, when it could not.
    static const std::optional<FileWriteError>& Fault();

    // From WebHost.js: a load or flush has finished; `fault` is the FileWriteError::Fault + 1,
    // 0 when it worked.
    static void Loaded(int fault, const std::string& why);
    static void Flushed(unsigned token, int fault, const std::string& why);
};

}  // namespace engine
