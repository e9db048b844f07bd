/*
 * Hooks a callback into engine::SaveFailures that maps each reported write fault to a text key,
 * looks that key up in the localization manager and shows the result.
 */
#include "framework/storage/SaveFailureNotice.h"

#include "engine/FileWriteError.h"
#include "engine/SaveFailures.h"
#include "engine/device/Device.h"
#include "framework/localization/LocalizationMgr.h"

namespace Quillfen {

using Fault = engine::FileWriteError::Fault;

namespace {

const char* TextKey(Fault fault) {
    switch (fault) {
        case Fault::DiskFull:
            return SaveFailureNotice::DISK_FULL_KEY;
        case Fault::NotWritable:
            return SaveFailureNotice::NOT_WRITABLE_KEY;
        case Fault::Unavailable:
            return SaveFailureNotice::UNAVAILABLE_KEY;
        // Leaves the switch for the general text below, as would a Fault value without a case of
        // its own.
        case Fault::Other:
            break;
    }
    return SaveFailureNotice::FAILED_KEY;
}

}  // namespace

void SaveFailureNotice::Install() {
    // Captures nothing, so it stays valid after Install returns; the manager is fetched anew at
    // each call.
    engine::SaveFailures::SetNotice([](Fault fault) {
        // While the application quits the manager may be gone; nobody would see the toast.
        auto* localization = Localization::LocalizationMgr::Instance();
        if (!localization)
            return;
        engine::Device::ShowToast(localization->GetString(TextKey(fault)),
                                  engine::ToastLength::Long);
    });
}

}  // namespace Quillfen
