/*
 * Forwards the game's advertising requests to the engine's static ad service and routes its
 * completion events back to stored callbacks. A show call stores its callback first, then the
 * service's event reaches the matching handler, which runs it. Events arrive only between OnEnable
 * and OnDisable. The pacing timer is used by ShowDelayInterstitial alone.
 */
#include "framework/ads/GoogleMobileAdsMgr.h"

#include "engine/Log.h"
#include "engine/ads/Ads.h"
#include "engine/device/Device.h"
#include "framework/localization/LocalizationMgr.h"

namespace Quillfen {

using engine::Ads;

void GoogleMobileAdsMgr::Init() {
    if (!Ads::IsInitialized())
        Ads::Initialize();
}

void GoogleMobileAdsMgr::OnEnable() {
    Ads::RewardedCompleted->Add(
        [this](engine::AdNetwork network, const std::string& placement) {
            HandleUserEarnedReward(network, placement);
        },
        this);
    Ads::InterstitialCompleted->Add(
        [this](engine::AdNetwork network, const std::string& placement) {
            HandleInterstitialClosed(network, placement);
        },
        this);
}

void GoogleMobileAdsMgr::OnDisable() {
    // Removal goes by the owner passed to Add, so both lambdas, which capture `this`, are dropped
    // together.
    Ads::RewardedCompleted->RemoveOwner(this);
    Ads::InterstitialCompleted->RemoveOwner(this);
}

void GoogleMobileAdsMgr::ShowBannerAD() {
    Ads::ShowBanner();
}

void GoogleMobileAdsMgr::HideBannerAD() {
    Ads::HideBanner();
}

void GoogleMobileAdsMgr::ShowInterstitial() {
    if (!Ads::AreAdsRemoved() && Ads::IsInterstitialReady())
        Ads::ShowInterstitial();
}

bool GoogleMobileAdsMgr::ShowDelayInterstitial(std::function<void()> callback) {
    if (Ads::AreAdsRemoved() || !Ads::IsInterstitialReady())
        return false;
    onInterstitialClosed = std::move(callback);
    // Without a timer the first request passes at once; later ones are refused at 299 seconds and
    // pass at 300.
    if (timer && timer->GetElapsedTime() < SHOW_INTERSTITIAL_DELAY_TIME)
        return false;
    Ads::ShowInterstitial();
    // Built anew rather than assigned, since RealTimer's const start time rules out assignment.
    // Refused requests do not restart the interval.
    timer.emplace();
    return true;
}

void GoogleMobileAdsMgr::ShowRewardedAd(std::function<void()> callback) {
    if (!Ads::IsRewardedVideoReady()) {
        engine::Device::ShowToast(
            Localization::LocalizationMgr::Instance()->GetString("ad_loading"),
            engine::ToastLength::Short);
        return;
    }
    // Stored before the video is shown, so the callback is in place whenever the completion event
    // comes.
    onUserEarnedReward = std::move(callback);
    Ads::ShowRewardedVideo();
}

void GoogleMobileAdsMgr::HandleInterstitialClosed(engine::AdNetwork, const std::string&) {
    // Run from a copy: the callback may make a new request, which replaces the stored one.
    if (auto callback = onInterstitialClosed)
        callback();
}

void GoogleMobileAdsMgr::HandleUserEarnedReward(engine::AdNetwork, const std::string&) {
    engine::Log::Info("HandleUserEarnedReward");
    if (auto callback = onUserEarnedReward)
        callback();
}

void GoogleMobileAdsMgr::SetRemoveAds() {
    Ads::RemoveAds();
}

bool GoogleMobileAdsMgr::IsAdRemoved() const {
    return Ads::AreAdsRemoved();
}

}  // namespace Quillfen
