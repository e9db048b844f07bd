// NonogramMgr's set-up over any compiled catalogue asset: the halls it reads, the tiles it builds
// for every masterpiece, and the pictures it then asks for (none exist, which it must survive).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "game/catalogue/NonogramMgr.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder assets;
    static Fuzz::FuzzFolder dataFolder;
    engine::DataFolder::SetOverride(dataFolder.Path());
    engine::AssetStore::SetRoot(assets.Path());
    assets.Write("catalogue.json", std::string_view(reinterpret_cast<const char*>(data), size));

    engine::Engine engine;
    Palomir::NonogramMgr& mgr = *Palomir::NonogramMgr::Instance();
    for (Palomir::BigStageFloor& floor : mgr.bigNonogramController->bigStageFloors) {
        mgr.SetActiveBigStageFloor(&floor);
        for (Nonogram::BigStageInfo& info : floor.bigStageInfos) {
            for (const auto& row : info.stageInfos) {
                for (const Nonogram::StageInfo& tile : row)
                    mgr.IsCompleteStage(tile.uniqueKey);
            }
        }
    }
    mgr.GetHowToColor();
    return 0;
}
