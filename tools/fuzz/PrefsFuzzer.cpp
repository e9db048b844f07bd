// The preference store over any prefs.json, then a change, a save and a second load, which must
// read back what was kept without a complaint.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzLog.h"

using namespace Quillfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::FuzzLog log;
    static Fuzz::FuzzFolder folder;
    engine::DataFolder::SetOverride(folder.Path());
    folder.Clear();
    folder.Write(engine::PlayerPrefs::FILE_NAME,
                 std::string_view(reinterpret_cast<const char*>(data), size));

    engine::PlayerPrefs::Load();
    engine::PlayerPrefs::GetInt("LocalizationSavedLanguage");
    engine::PlayerPrefs::GetString("LocalizationSavedLanguage");
    engine::PlayerPrefs::SetInt("fuzz", engine::PlayerPrefs::GetInt("fuzz") + 1);
    if (!engine::PlayerPrefs::Save())
        std::abort();
    log.TakeComplaints();
    engine::PlayerPrefs::Load();
    if (log.TakeComplaints() != 0)
        std::abort();
    return 0;
}
