// The game's one door to advertising, over the engine's ad service: the bottom banner, paced
// interstitials (at most one every SHOW_INTERSTITIAL_DELAY_TIME real seconds) and rewarded videos
// whose completion calls back into the game. A persistent scene singleton; it listens to the
// service's completion events while it is active.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "framework/ads/RealTimer.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen {

class GoogleMobileAdsMgr : public MonoSingleton<GoogleMobileAdsMgr> {
public:
    static constexpr int SHOW_INTERSTITIAL_DELAY_TIME = 300;

    // Initialises the ad service unless it is already initialised.
    void Init() override;

    void ShowBannerAD();
    void HideBannerAD();

    // Shows an interstitial when ads are not removed and one is ready, without pacing and without
    // touching the pacing timer.
    void ShowInterstitial();
    // The paced interstitial. False, storing nothing, when ads are removed or none is ready. Else
    // stores `callback` to run when the interstitial closes, and shows it unless the last paced one
    // was shown less than SHOW_INTERSTITIAL_DELAY_TIME real seconds ago; requests inside the
    // interval are dropped, not queued. True when it was shown.
    bool ShowDelayInterstitial(std::function<void()> callback = {});
    // With no rewarded video ready: a short "ad_loading" notice, and `callback` is neither stored
    // nor run. Otherwise stores `callback` to run when the reward is earned, and shows the video.
    void ShowRewardedAd(std::function<void()> callback);

    void HandleInterstitialClosed(engine::AdNetwork interstitialAdNetwork,
                                  const std::string& adPlacement);
    void HandleUserEarnedReward(engine::AdNetwork rewardedAdNetwork,
                                const std::string& adPlacement);

    void SetRemoveAds();
    bool IsAdRemoved() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // None before the first paced interstitial of the run.
    std::optional<RealTimer> timer;
    // Both stay stored after they ran; the next request that reaches the storing step replaces
    // them.
    std::function<void()> onUserEarnedReward;
    std::function<void()> onInterstitialClosed;
};

}  // namespace Quillfen
