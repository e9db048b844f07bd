// Tells of failing saves once per fault rather than once per save. Every store reports each save
// that failed and each that worked. The first failure of a place (the file, or the data folder
// when that is what could not be made) since it was last written logs one warning that names the
// file and the reason; the first failure while nothing else is failing also tells the player,
// through the notice the game installs. Once every failing place has been written again, the
// next fault is told afresh. The faults, like the notice, belong to the running engine's run and
// are forgotten when it ends. Main thread only.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/FileWriteError.h"

namespace engine {

class SaveFailures {
public:
    using Notice = std::function<void(FileWriteError::Fault)>;

    // Installed for the running engine's run, as whatever shows it goes with the engine. An
    // empty function removes it.
    static void SetNotice(Notice notice);
    // The save of `name` (the store's file name, for the warning) threw `error`. An error that is
    // not a FileWriteError is unexpected and is logged every time.
    static void Report(std::string_view name, const std::exception& error);
    // The save of `file` worked, so it and its folder are no longer failing; where a flush is
    // installed (SaveFlush), once the flush after it has worked.
    static void Succeeded(const std::filesystem::path& file);
    // Forgets every fault and whether the player was told; the notice stays.
    static void Reset();
};

}  // namespace engine
