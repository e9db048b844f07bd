// One file of the data folder in which a store keeps its records, and the protocol every store
// follows with it; the store itself keeps only its schema. Load gives the whole text, or nothing
// when there is no file. A file that cannot be read (not a regular file, larger than the store's
// limit, a fault of the system) or whose text the store cannot use is damage: one warning names
// the file and the reason, the store starts from its default, and the file is kept aside
// (Files::KeepAside) before anything replaces it, at the next save or, where the store asks, at
// once. Save writes the whole text atomically, refuses a text larger than the limit (the next
// start would refuse the file), and tells engine::SaveFailures of every save that failed or
// worked, as it tells of a data folder that cannot be had. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoreFile {
public:
    enum class KeepAside { AtNextSave, AtOnce };

    // `name` is the file's name in the data folder; `fallback` says, for the warning, what the
    // store starts from when it cannot use the file ("no unfinished puzzles").
    StoreFile(std::string name, std::uintmax_t maxSize, std::string fallback,
              KeepAside keepAside = KeepAside::AtNextSave);

    const std::string& Name() const { return name; }
    std::uintmax_t MaxSize() const { return maxSize; }

    // The file's whole text; nothing when there is none, when the data folder cannot be had, or
    // when the file cannot be read (damage).
    std::optional<std::string> Load();
    // The text Load gave cannot be used, for `why` ("it is not JSON").
    void Damaged(std::string_view why);
    // The file is kept aside before the next save replaces it, without a warning: the store has
    // told of what it left out itself.
    void KeepAsideAtNextSave() { keepAsideFirst = true; }
    // Writes `text` as the whole file; false when it could not, and the old file then stays as it
    // was. A file that is to be kept aside and cannot be fails the save.
    bool Save(std::string_view text);

private:
    // Nothing when the data folder cannot be had, which is told to SaveFailures.
    std::optional<std::filesystem::path> Path() const;

    std::string name;
    std::uintmax_t maxSize;
    std::string fallback;
    KeepAside keepAside;
    // The damaged file on disk is still to be kept aside.
    bool keepAsideFirst = false;
    // Keeping it aside at once failed: nothing is written over it for the rest of the run.
    bool keepOff = false;
};

}  // namespace engine
