// The unfinished-puzzle store's loader over any progress.dat (see SaveFileInput), then a save and
// a second load: whatever the store kept from a damaged file, it must write a file that reads
// back without a complaint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/DataFolder.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"
#include "tools/fuzz/SaveFileInput.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder folder;
    engine::DataFolder::SetOverride(folder.Path());
    folder.Clear();
    folder.Write(Nonogram::NonogramProgressSaveController::FILE_NAME,
                 Fuzz::SaveFileInput::FileText(data, size));

    auto& store = Nonogram::NonogramProgressSaveController::Instance();
    store.LoadSaveData();
    store.HasProgress("5_heart");
    Nonogram::NonogramProgressSaveController::Progress progress;
    store.GetProgress(Nonogram::StageInfo("heart", 5, 5, Nonogram::StageInfo::SizeType::Five),
                      progress);
    if (!store.SaveSaveData())
        std::abort();
    log.TakeComplaints();
    store.LoadSaveData();
    if (log.TakeComplaints() != 0)
        std::abort();
    return 0;
}
