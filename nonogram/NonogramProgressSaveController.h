// The unfinished puzzles, one record per stage keyed by its uniqueKey, kept enciphered in
// "progress.dat" in the data folder through engine::StoreFile. Records change in memory only;
// SaveSaveData writes the whole file atomically. Until LoadSaveData has run there is no store:
// queries find nothing and nothing is stored or written. A file that cannot be read is never
// trusted: the store starts empty with a logged warning, and the damaged file is kept aside by the
// next save.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StoreFile.h"
#include "framework/singletons/Singleton.h"
#include "nonogram/CellState.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/StageInfo.h"

namespace Quillfen::Nonogram {

class NonogramProgressSaveController : public Singleton<NonogramProgressSaveController> {
public:
    static constexpr const char* FILE_NAME = "progress.dat";
    // The largest file that is read. Every stage of the catalogue unfinished at once takes 68 KiB,
    // so a catalogue sixty times as large still fits; a save past it is refused.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 4u << 20;

    struct Progress {
        // cellStates[y][x] is cell (x, y); row 0 is the bottom row.
        std::vector<std::vector<CellState>> cellStates;
        int lifeCount = 0;
        int hintCount = 0;
        bool isLifeMode = false;

        bool operator==(const Progress&) const = default;
    };

    // Replaces the store with the content of the file: empty when there is none, when it holds
    // nothing (JSON null included), or when it is damaged or larger than 4 MiB. A record whose
    // board is not rectangular or holds a number that is no cell state, whose life or hint
    // count is outside 0 to 999, or that fits no stage (its board is not the square whose side
    // its key names: "10_abc" holds 10 rows of 10) is dropped with a warning.
    void LoadSaveData();
    // Writes every record; false when there is no store or the file could not be written (the
    // old file then stays as it was, and engine::SaveFailures tells of the fault). Records that
    // would make the file larger than it may be read are refused the same way, as a full disk.
    bool SaveSaveData();

    // The record of the stage, if there is one whose board has the stage's size; a record of
    // another size is never handed out (a warning says so).
    bool GetProgress(const StageInfo& stageInfo, Progress& progress) const;
    // Whether GetProgress would hand out a record for the stage of this uniqueKey.
    bool HasProgress(std::string_view key) const;
    void SetProgress(const std::string& key, Progress progress);
    void DeleteProgress(std::string_view key);

    // Why a restored board can no longer be finished on `map`, the stage's picture as it is now
    // (a game update may have redrawn it): a wrong mark on a picture cell, or, in life mode, a
    // fill off the picture. Nothing when it can.
    static std::optional<std::string> WhyUnfinishable(const Progress& progress,
                                                      const NonogramMap& map);
    // Drops the record of `key`, which cannot be used for `why`, with a warning, and writes the
    // file at once; the file as it was is kept aside first.
    void DropUnusable(const std::string& key, const std::string& why);

private:
    friend class Singleton<NonogramProgressSaveController>;
    friend class NonogramProgressSaveControllerTestPeer;

    NonogramProgressSaveController() = default;

    std::optional<std::map<std::string, Progress, std::less<>>> saveData;
    engine::StoreFile file{FILE_NAME, MAX_FILE_SIZE, "no unfinished puzzles"};
};

}  // namespace Quillfen::Nonogram
