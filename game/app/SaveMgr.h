// The application save file "save.dat" in the data folder: the AppSaveData JSON, enciphered by
// EncryptUtils, kept through engine::StoreFile. A missing file gives the defaults. A file that
// cannot be read, deciphered or parsed also gives the defaults, with a logged warning, and is
// kept aside by the next Save before the new file replaces it.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/StoreFile.h"
#include "framework/singletons/Singleton.h"
#include "game/app/AppSaveData.h"

namespace Quillfen::Palomir {

class SaveMgr : public Singleton<SaveMgr> {
public:
    static constexpr const char* SAVE_FILE_NAME = "save.dat";

    AppSaveData appSaveData;
    // Told the new index on every SetBackground.
    engine::Event<int> backgroundIndexChangeAction;

    // Reads save.dat into appSaveData. Never throws.
    void Load();
    // Writes appSaveData to save.dat; false when it could not, which is told through
    // engine::SaveFailures. Before
    // the first Load nothing is written, so a save in memory never replaces one on disk
    // unread. Never throws.
    bool Save();
    // Does not save.
    void SetBackground(int index);

private:
    friend class Singleton<SaveMgr>;
    SaveMgr() = default;

    // A save is a few dozen bytes; a larger file is damaged, not read.
    static constexpr std::uintmax_t MAX_FILE_SIZE = 4u << 20;
    engine::StoreFile file{SAVE_FILE_NAME, MAX_FILE_SIZE, "the default background"};
    bool loaded = false;
};

}  // namespace Quillfen::Palomir
