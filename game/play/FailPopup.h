// The popup of a lost puzzle ("Fail"): "reward" after a rewarded video brings lives back, "replay"
// restarts and "list" leaves for the menu. Close does nothing, so the back key cannot dismiss it;
// only its three buttons leave it. With the house ads off the lives come without a video, and the
// life button says so, in the language of the moment.
#pragma once

#include "engine/ui/Text.h"
#include "framework/popups/CallbackPopup.h"

namespace Quillfen::Palomir {

class FailPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "Fail";
    // The life button's caption with and without a video.
    static constexpr const char* REWARD_KEY = "fail.reward";
    static constexpr const char* REWARD_WITHOUT_AD_KEY = "fail.rewardWithoutAd";

    // The life button's caption, on the popup's tree.
    engine::Text* lifeButtonText = nullptr;

    void Enter(const StateMachine::StateArgs& args) override;

    void OnListButtonClick();
    void OnReplayButtonClick();
    // Asks for a rewarded video; the popup closes with "reward" only once it has been watched.
    void OnLifeButtonClick();
    void GetReward();
    void Close() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLifeButtonText();
};

}  // namespace Quillfen::Palomir
