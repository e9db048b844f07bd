// The data folder of the web build: a folder in memory (Emscripten's IDBFS) loaded from the
// browser's IndexedDB before the game starts and flushed back after every save, which counts as
// done only once its flush has finished (SaveFlush). A store that is full, refused (a private
// window) or missing leaves the game playing on the memory alone: the first save then fails,
// which tells the player once that progress cannot be kept, and the log says why.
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
    // Why the store could not be loaded, when it could not.
    static const std::optional<FileWriteError>& Fault();

    // From WebHost.js: a load or flush has finished; `fault` is the FileWriteError::Fault + 1,
    // 0 when it worked.
    static void Loaded(int fault, const std::string& why);
    static void Flushed(unsigned token, int fault, const std::string& why);
};

}  // namespace engine
