// The popup of a lost puzzle ("Fail"): "reward" after a rewarded video brings lives back, "replay"
// restarts and "list" leaves for the menu. Close does nothing, so the back key cannot dismiss it;
// only its three buttons leave it.
#pragma once

#include "framework/popups/CallbackPopup.h"

namespace Quillfen::Palomir {

class FailPopup : public Popups::CallbackPopup {
public:
    static constexpr const char* POPUP_ID = "Fail";

    void OnListButtonClick();
    void OnReplayButtonClick();
    // Asks for a rewarded video; the popup closes with "reward" only once it has been watched.
    void OnLifeButtonClick();
    void GetReward();
    void Close() override {}
};

}  // namespace Quillfen::Palomir
