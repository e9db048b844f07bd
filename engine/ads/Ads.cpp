/*
 * Decides which ad may be shown now, which one comes next, and what is raised when it ends. A show
 * call checks readiness, then hands a format, an ad index and a countdown to the overlay on
 * AdsView; Closed takes the outcome, restarts that format's loading time and raises its event.
 * With ads off, a rewarded request skips the overlay and waits as a flag until PayOwedReward. All
 * of this turns on one RunState record, and nothing becomes visible or ready before Initialize.
 */
#include "engine/ads/Ads.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RunLocal.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsView.h"

namespace engine {

namespace {

struct RunState {
    bool initialized = false;
    bool bannerRequested = false;
    size_t bannerAd = 0;
    // One counter serves the banner and the overlays, so they take turns from the same list: if
    // the banner gets 0, the next interstitial gets 1. It only counts up; ShowBannerAd brings its
    // index into range.
    size_t nextAd = 0;
    double interstitialReadyAt = 0;
    double rewardedReadyAt = 0;
    // Ads are off and a rewarded video was asked for: its reward comes on the next frame.
    bool rewardOwed = false;
    Ads::Timing timing;
    std::shared_ptr<const IHouseAds> houseAds;
};

RunLocal<RunState> state;

// False, with a warning, when no engine runs.
bool Running(const char* what) {
    if (!Engine::Exists()) {
        Log::Warning(std::string("Ads: ") + what + " needs a running engine; ignored");
        return false;
    }
    return true;
}

double Now() {
    return Engine::Current().clock.realtime;
}

void Open(Ads::Format format, double seconds) {
    AdsView::Install()->overlay().Open(format, state->nextAd++, seconds);
}

}  // namespace

bool Ads::IsInitialized() {
    return Engine::Exists() && state->initialized;
}

void Ads::Initialize() {
    if (!Running("Initialize") || state->initialized)
        return;
    state->initialized = true;
    // At realtime 10 with loadSeconds 1, both formats are ready from 11. The moment is fixed here
    // and in Closed, so a later SetTiming does not move a load already under way.
    state->interstitialReadyAt = state->rewardedReadyAt = Now() + state->timing.loadSeconds;
    AdsView::Install();
    Log::Info(AdsOff() ? "Ads: house ads initialised, but ads are off"
                       : "Ads: house ads initialised");
}

void Ads::ShowBanner() {
    if (!Running("ShowBanner") || state->bannerRequested)
        return;
    state->bannerRequested = true;
    // Taken once per request: repeated calls return above and use up no ads, while hiding and
    // showing again moves on to a new one.
    state->bannerAd = state->nextAd++;
}

void Ads::HideBanner() {
    if (Running("HideBanner"))
        state->bannerRequested = false;
}

// The request outlives the switches, so a banner hidden by ads being off returns without another
// ShowBanner.
bool Ads::IsBannerVisible() {
    return IsInitialized() && state->bannerRequested && !AdsOff() && !AreAdsRemoved();
}

bool Ads::IsInterstitialReady() {
    return IsInitialized() && !AdsOff() && !AreAdsRemoved() && !Showing() &&
           Now() >= state->interstitialReadyAt;
}

void Ads::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Log::Warning("Ads: no interstitial is ready; nothing shown");
        return;
    }
    Open(Format::Interstitial, state->timing.interstitialSeconds);
}

bool Ads::IsRewardedVideoReady() {
    if (!IsInitialized() || Showing())
        return false;
    // The loading time is not consulted here. Only an unpaid reward blocks, so a second request
    // before the payout is refused.
    if (AdsOff())
        return !state->rewardOwed;
    return Now() >= state->rewardedReadyAt;
}

void Ads::ShowRewardedVideo() {
    if (!IsRewardedVideoReady()) {
        Log::Warning("Ads: no rewarded video is ready; nothing shown");
        return;
    }
    if (AdsOff()) {
        state->rewardOwed = true;
        // The view's Update pays the reward, so a view must exist even though nothing is shown.
        AdsView::Install();
        return;
    }
    Open(Format::Rewarded, state->timing.rewardedSeconds);
}

std::optional<Ads::Format> Ads::Showing() {
    if (!Engine::Exists())
        return std::nullopt;
    const AdsView* view = AdsView::Installed();
    if (view == nullptr || !view->overlay().IsOpen())
        return std::nullopt;
    return view->overlay().format();
}

bool Ads::BackKey() {
    if (!Showing())
        return false;
    // Showing gave a format, so a view is installed and this pointer is not null.
    AdOverlay& overlay = AdsView::Installed()->overlay();
    if (overlay.CanClose())
        overlay.Close();
    return true;
}

void Ads::SetHouseAds(std::shared_ptr<const IHouseAds> ads) {
    if (Running("SetHouseAds"))
        state->houseAds = std::move(ads);
}

const IHouseAds* Ads::HouseAds() {
    return Engine::Exists() ? state->houseAds.get() : nullptr;
}

bool Ads::AreAdsRemoved() {
    return PlayerPrefs::GetInt(ADS_REMOVED_KEY, 0) == 1;
}

void Ads::RemoveAds() {
    PlayerPrefs::SetInt(ADS_REMOVED_KEY, 1);
    // Saved at once, as a purchase must not be lost to a crash.
    PlayerPrefs::Save();
}

bool Ads::AdsOff() {
    return PlayerPrefs::GetInt(ADS_OFF_KEY, 0) == 1;
}

const Ads::Timing& Ads::timing() {
    return state->timing;
}

void Ads::SetTiming(const Timing& timing) {
    if (Running("SetTiming"))
        state->timing = timing;
}

void Ads::Closed(Format format, bool watched) {
    if (format == Format::Interstitial) {
        // Set before the event, so listeners already find the format loading: closed at 20 with
        // loadSeconds 1, it is ready from 21.
        state->interstitialReadyAt = Now() + state->timing.loadSeconds;
        InterstitialCompleted->Invoke(AdNetwork::House, PLACEMENT);
        return;
    }
    state->rewardedReadyAt = Now() + state->timing.loadSeconds;
    if (watched)
        RewardedCompleted->Invoke(AdNetwork::House, PLACEMENT);
}

void Ads::PayOwedReward() {
    if (!state->rewardOwed)
        return;
    // Cleared before the event is raised. A listener may ask for another video at once, and
    // clearing afterwards would wipe out that new request.
    state->rewardOwed = false;
    Log::Info("Ads: ads are off; the reward is given without a video");
    RewardedCompleted->Invoke(AdNetwork::House, PLACEMENT);
}

size_t Ads::BannerAd() {
    return state->bannerAd;
}

}  // namespace engine
