/*
 * Carries the save between memory and its file: Load decrypts the text and then parses it, Save
 * serialises and then encrypts, and a flag set by Load gates Save.
 */
#include "game/app/SaveMgr.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "framework/storage/EncryptUtils.h"

namespace Quillfen::Palomir {

void SaveMgr::Load() {
    appSaveData = AppSaveData();
    // Set before the early returns, so a missing or damaged file still leaves Save free to write
    // the defaults.
    loaded = true;
    const std::optional<std::string> text = file.Load();
    if (!text)
        return;
    std::optional<AppSaveData> data;
    try {
        data = AppSaveData::FromJson(EncryptUtils::Decrypt(*text));
    } catch (const std::exception&) {
        // A file under another key or cut short; handled below like any damaged file.
    }
    if (!data) {
        file.Damaged("it does not decipher to the save's JSON");
        return;
    }
    appSaveData = *data;
}

bool SaveMgr::Save() {
    if (!loaded) {
        engine::Log::Warning("save.dat not written: it was never loaded");
        return false;
    }
    return file.Save(EncryptUtils::Encrypt(appSaveData.ToJson()));
}

void SaveMgr::SetBackground(int index) {
    appSaveData.backgroundTextureIndex = index;
    backgroundIndexChangeAction.Invoke(index);
}

}  // namespace Quillfen::Palomir
