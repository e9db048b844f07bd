/*
 * Reads and writes a store's file, with two flags carrying what became of a damaged file from one
 * call to the next. Damaged, called by Load or by the store, keeps the file aside at once or sets
 * keepAsideFirst for Save to act on; when keeping it at once fails, keepOff makes Save refuse. A
 * new Load clears both flags.
 */
#include "engine/StoreFile.h"

#include <cerrno>
#include <exception>

#include "engine/DataFolder.h"
#include "engine/FileWriteError.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFailures.h"

namespace engine {

namespace fs = std::filesystem;

StoreFile::StoreFile(std::string name_, std::uintmax_t maxSize_, std::string fallback_,
                     KeepAside keepAside_)
    : name(std::move(name_)),
      maxSize(maxSize_),
      fallback(std::move(fallback_)),
      keepAside(keepAside_) {}

std::optional<fs::path> StoreFile::Path() const {
    try {
        return DataFolder::Path() / name;
    } catch (const std::exception& e) {
        // A FileWriteError is filed under its own path, so stores that meet the same fault on one
        // folder share one warning.
        SaveFailures::Report(name, e);
        return std::nullopt;
    }
}

std::optional<std::string> StoreFile::Load() {
    keepAsideFirst = false;
    keepOff = false;
    const std::optional<fs::path> path = Path();
    if (!path || !Files::Exists(*path))
        return std::nullopt;
    std::string why;
    std::optional<std::string> text = Files::ReadAllText(*path, maxSize, &why);
    if (!text)
        Damaged(why);
    return text;
}

void StoreFile::Damaged(std::string_view why) {
    const std::optional<fs::path> path = Path();
    const std::string told = (path ? path->string() : name) + " is damaged (" + std::string(why) +
                             "); starting with " + fallback;
    // Without a path there is nothing to keep aside now, so even AtOnce waits for the next save.
    if (keepAside == KeepAside::AtNextSave || !path) {
        keepAsideFirst = true;
        Log::Warning(told + ", and the file is kept aside at the next save");
        return;
    }
    try {
        const fs::path kept = Files::KeepAside(*path);
        Log::Warning(told + "; the file is kept as " + kept.string());
    } catch (const std::exception& e) {
        keepOff = true;
        Log::Error(told + ", and it could not be kept aside (" + e.what() +
                   "); nothing will be saved over it");
    }
}

bool StoreFile::Save(std::string_view text) {
    if (keepOff) {
        Log::Error(name + " not saved; see the earlier error about the damaged file");
        return false;
    }
    const std::optional<fs::path> path = Path();
    if (!path)
        return false;
    try {
        // A file the next start would refuse as too large would lose all it holds; refused as a
        // full disk is, the old file stays and the records live on in memory.
        if (text.size() > maxSize) {
            // Caught below and reported like a failed write. With a limit of 1000, a text of 1000
            // bytes is written and one of 1001 is refused, before the damaged file is touched.
            throw FileWriteError(*path, EFBIG,
                                 name + " would take " + std::to_string(text.size()) +
                                     " bytes, more than the " + std::to_string(maxSize) +
                                     " that can be read");
        }
        if (keepAsideFirst && Files::Exists(*path)) {
            const fs::path kept = Files::KeepAside(*path);
            // Told once already, when it was read.
            Log::Info("the damaged " + name + " is kept as " + kept.string());
        }
        // A throw from KeepAside skips this line and the write, so the flag stays set and the next
        // save tries again.
        keepAsideFirst = false;
        Files::WriteAllTextAtomic(*path, text);
    } catch (const std::exception& e) {
        SaveFailures::Report(name, e);
        return false;
    }
    // With a flush installed the file may still wait for it here, so true means that the write
    // returned, not that the flush has finished.
    SaveFailures::Succeeded(*path);
    return true;
}

}  // namespace engine
