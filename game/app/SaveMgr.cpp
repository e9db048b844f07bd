#include "game/app/SaveMgr.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFailures.h"
#include "framework/storage/EncryptUtils.h"

namespace Quillfen::Palomir {

std::filesystem::path SaveMgr::SaveFilePath() {
    return engine::DataFolder::Path() / SAVE_FILE_NAME;
}

void SaveMgr::Load() {
    appSaveData = AppSaveData();
    loaded = true;
    damaged = false;
    std::filesystem::path path;
    try {
        path = SaveFilePath();
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(SAVE_FILE_NAME, e);
        return;
    }
    if (!engine::Files::Exists(path))
        return;
    std::optional<AppSaveData> data;
    std::string why = "it does not decipher to the save's JSON";
    if (std::optional<std::string> text = engine::Files::ReadAllText(path, MAX_FILE_SIZE, &why)) {
        try {
            data = AppSaveData::FromJson(EncryptUtils::Decrypt(*text));
        } catch (const std::exception&) {
            // A file under another key or cut short; handled below like any damaged file.
        }
    }
    if (!data) {
        engine::Log::Warning("save.dat is damaged (" + why +
                             "); using the defaults, and keeping the file aside at the next save");
        damaged = true;
        return;
    }
    appSaveData = *data;
}

bool SaveMgr::Save() {
    if (!loaded) {
        engine::Log::Warning("save.dat not written: it was never loaded");
        return false;
    }
    try {
        const std::filesystem::path path = SaveFilePath();
        if (damaged && engine::Files::Exists(path)) {
            const std::filesystem::path aside = engine::Files::KeepAside(path);
            // Told once already, when it was read.
            engine::Log::Info("the damaged save.dat is kept as " + aside.string());
        }
        damaged = false;
        engine::Files::WriteAllTextAtomic(path, EncryptUtils::Encrypt(appSaveData.ToJson()));
        engine::SaveFailures::Succeeded(path);
        return true;
    } catch (const std::exception& e) {
        engine::SaveFailures::Report(SAVE_FILE_NAME, e);
        return false;
    }
}

void SaveMgr::SetBackground(int index) {
    appSaveData.backgroundTextureIndex = index;
    backgroundIndexChangeAction.Invoke(index);
}

}  // namespace Quillfen::Palomir
