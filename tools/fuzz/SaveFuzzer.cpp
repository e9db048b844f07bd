// SaveMgr::Load over any save.dat (see SaveFileInput), then a save and a second load, which must
// read back what the first load kept without a complaint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/DataFolder.h"
#include "game/app/SaveMgr.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"
#include "tools/fuzz/SaveFileInput.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder folder;
    engine::DataFolder::SetOverride(folder.Path());
    folder.Clear();
    folder.Write(Palomir::SaveMgr::SAVE_FILE_NAME, Fuzz::SaveFileInput::FileText(data, size));

    auto& mgr = Palomir::SaveMgr::Instance();
    mgr.Load();
    const Palomir::AppSaveData loaded = mgr.appSaveData;
    if (!mgr.Save())
        std::abort();
    log.TakeComplaints();
    mgr.Load();
    if (log.TakeComplaints() != 0 || mgr.appSaveData.version != loaded.version ||
        mgr.appSaveData.backgroundTextureIndex != loaded.backgroundTextureIndex) {
        std::abort();
    }
    return 0;
}
