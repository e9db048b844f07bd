// NonogramMgr's completion record over any complete.json, then a stage completed and saved and a
// new run, which must read the record back without a complaint about it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/AssetStore.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "game/catalogue/NonogramMgr.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen;

namespace {

// Halls of no stages, so the catalogue itself gives no warning.
constexpr std::string_view CATALOGUE = R"({
  "normalFloors": [
    {"key": "first", "stageInfosUniqueKeys": []}, {"key": "second", "stageInfosUniqueKeys": []},
    {"key": "third", "stageInfosUniqueKeys": []}, {"key": "fourth", "stageInfosUniqueKeys": []}],
  "masterpieceFloors": [
    {"bigStageInfos": []}, {"bigStageInfos": []}, {"bigStageInfos": []}, {"bigStageInfos": []}],
  "howToTexture": "HowTo/howTo"})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder assets;
    static Fuzz::FuzzFolder dataFolder;
    static bool catalogueWritten = false;
    if (!catalogueWritten) {
        assets.Write("catalogue.json", CATALOGUE);
        catalogueWritten = true;
    }
    engine::DataFolder::SetOverride(dataFolder.Path());
    engine::AssetStore::SetRoot(assets.Path());
    dataFolder.Clear();
    dataFolder.Write(Palomir::NonogramMgr::COMPLETE_FILE_NAME,
                     std::string_view(reinterpret_cast<const char*>(data), size));

    std::optional<engine::Engine> engine;
    engine.emplace();
    Palomir::NonogramMgr* mgr = Palomir::NonogramMgr::Instance();
    mgr->SetCompleteStage("5_heart");
    mgr->SaveCompleteData();
    const auto record = mgr->CompleteData();

    engine.reset();
    engine.emplace();
    log.TakeComplaints();
    mgr = Palomir::NonogramMgr::Instance();
    if (log.TakeComplaints() != 0 || mgr->CompleteData() != record)
        std::abort();
    return 0;
}
