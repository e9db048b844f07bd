#include "game/menu/ExitPopup.h"

#include "engine/device/Device.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void ExitPopup::OnExitButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    engine::Device::Quit();
}

void ExitPopup::OnReviewButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
