#include "game/menu/ExitPopup.h"

#include "engine/device/Device.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void ExitPopup::OnExitButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    engine::Device::Quit();
}

// There is no store on a desktop to open, so the player is thanked and told where reviews go.
void ExitPopup::OnReviewButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    engine::Device::ShowToast(
        Localization::LocalizationMgr::Instance()->GetString("exit.reviewThanks"),
        engine::ToastLength::Long);
}

}  // namespace Quillfen::Palomir
