#include "game/play/FailPopup.h"

#include <string>

#include "engine/Object.h"
#include "engine/ads/Ads.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void FailPopup::Enter(const StateMachine::StateArgs& args) {
    CallbackPopup::Enter(args);
    // The ads may have been switched off in the options since the popup was built.
    ShowLifeButtonText();
}

void FailPopup::OnEnable() {
    CallbackPopup::OnEnable();
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowLifeButtonText(); },
                                                          this);
}

void FailPopup::OnDisable() {
    CallbackPopup::OnDisable();
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void FailPopup::ShowLifeButtonText() {
    if (lifeButtonText != nullptr)
        lifeButtonText->text = Localization::LocalizationMgr::Instance()->GetString(
            engine::Ads::AdsOff() ? REWARD_WITHOUT_AD_KEY : REWARD_KEY);
}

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
