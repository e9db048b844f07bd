#include "game/play/FailPopup.h"

#include <string>

#include "engine/Object.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void FailPopup::OnListButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("list")});
}

void FailPopup::OnReplayButtonClick() {
    SoundMgr::Instance()->PlayButtonSound();
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("replay")});
}

void FailPopup::OnLifeButtonClick() {
    // The ads manager keeps the callback beyond this scene; a reward that arrives after the popup
    // is gone must not reach it.
    engine::Weak<FailPopup> self(this);
    GoogleMobileAdsMgr::Instance()->ShowRewardedAd([self] {
        if (FailPopup* popup = self.Get())
            popup->GetReward();
    });
    SoundMgr::Instance()->PlayButtonSound();
}

void FailPopup::GetReward() {
    if (stateMachine != nullptr)
        stateMachine->Exit(popupID, {std::string("reward")});
}

}  // namespace Quillfen::Palomir
