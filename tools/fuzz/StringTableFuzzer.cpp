// LocalizationMgr's set-up over any compiled string table asset, then a look-up in each language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "framework/localization/LocalizationMgr.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the folders are made once and reused by later runs in the process; each run
    // overwrites strings.json.
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder assets;
    static Fuzz::FuzzFolder dataFolder;
    engine::DataFolder::SetOverride(dataFolder.Path());
    engine::AssetStore::SetRoot(assets.Path());
    assets.Write("strings.json", std::string_view(reinterpret_cast<const char*>(data), size));
    // Follows the override, so that the preferences come from the fuzz data folder and not the
    // user's own.
    engine::PlayerPrefs::Load();

    // Built after the table is written and destroyed on return, so each input gets its own engine.
    engine::Engine engine;
    Localization::LocalizationMgr& mgr = *Localization::LocalizationMgr::Instance();
    for (auto language : {Localization::LocalizationMgr::Language::English,
                          Localization::LocalizationMgr::Language::Korean}) {
        mgr.ChangeLanguage(language);
        mgr.GetString("HowTo1");
        // An empty key must be survived too, whatever the table holds.
        mgr.GetString("");
    }
    return 0;
}
