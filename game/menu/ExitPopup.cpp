#include "game/menu/ExitPopup.h"

#include "engine/device/Device.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void ExitPopup::OnExitButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    engine::Device::Quit();
}

// Where there is no store page to open (the desktop), the player is thanked and told where
// reviews go.
void ExitPopup::OnReviewButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    if (engine::Device::OpenStorePage())
        return;
    engine::Device::ShowToast(
        Localization::LocalizationMgr::Instance()->GetString("exit.reviewThanks"),
        engine::ToastLength::Long);
}

}  // namespace Quillfen::Palomir
