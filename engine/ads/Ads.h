// The ad service: Palomir's own house ads in place of an ad network. A standard banner strip at
// the bottom of the screen, and interstitials and rewarded videos shown as full-screen overlays
// with a countdown and a close button (AdsView draws them over everything but a toast). What the
// ads say and show comes from the game (SetHouseAds); the service takes them in turn.
//
// Readiness and countdowns run on the engine's real time, so a headless run is exact. An ad is
// ready `loadSeconds` after Initialize and again `loadSeconds` after the shown one closed; while
// an overlay is up no other ad is ready. An interstitial raises InterstitialCompleted when it is
// closed, which it can be only once its countdown is over. A rewarded video can be closed at any
// time, and raises RewardedCompleted when it is closed after its countdown; closed early it gives
// no reward and raises nothing.
//
// Two switches, both kept in the preference store:
// - Ads removed (RemoveAds, as a purchase would): no banner and no interstitials; rewarded videos
//   still show, since the player asks for them.
// - Ads off (the player's setting, key ADS_OFF_KEY = 1): nothing is shown at all. A rewarded video
//   is then always ready and completes on the next frame without showing, because it grants
//   something the player would otherwise be stuck without.
//
// The service's state belongs to one run of the engine and is forgotten, with the events'
// listeners, when the engine shuts down. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/RunLocal.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/IHouseAds.h"

namespace engine {

class Ads {
public:
    enum class Format { Interstitial, Rewarded };

    struct Timing {
        double loadSeconds = 1;
        // How long an interstitial stays before it can be closed.
        double interstitialSeconds = 5;
        // How long the player watches a rewarded video to earn its reward.
        double rewardedSeconds = 5;
    };

    static constexpr const char* ADS_OFF_KEY = "AdsOff";
    static constexpr const char* ADS_REMOVED_KEY = "AdsRemoved";
    // House ads have one place each; the events name it for listeners that log.
    static constexpr const char* PLACEMENT = "Default";

    // Raised with the network and placement of the ad.
    static inline RunLocal<Event<AdNetwork, std::string>> InterstitialCompleted;
    static inline RunLocal<Event<AdNetwork, std::string>> RewardedCompleted;

    static bool IsInitialized();
    // Starts loading the first ads. Needs a running engine; without one it logs a warning.
    static void Initialize();

    // Asks for the standard banner at the bottom of the screen; it stays until HideBanner. It is
    // drawn while the service is initialised and ads are neither removed nor off.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible();

    static bool IsInterstitialReady();
    // Shows an interstitial if one is ready; otherwise logs a warning and does nothing.
    static void ShowInterstitial();
    static bool IsRewardedVideoReady();
    // Shows a rewarded video if one is ready; otherwise logs a warning and does nothing.
    static void ShowRewardedVideo();
    // The overlay on screen, if any.
    static std::optional<Format> Showing();
    // The device's back key, as the overlay's close button: it closes the overlay on screen when
    // that may be closed. True when an overlay was on screen, so the key is taken either way and
    // reaches nothing beneath.
    static bool BackKey();

    // What the ads say and show from now on, for this run of the engine; null for nothing.
    static void SetHouseAds(std::shared_ptr<const IHouseAds> ads);
    // Null when the game gave none.
    static const IHouseAds* HouseAds();

    static bool AreAdsRemoved();
    static void RemoveAds();
    static bool AdsOff();

    // For this run of the engine; defaults otherwise.
    static const Timing& timing();
    static void SetTiming(const Timing& timing);

private:
    friend class AdsView;
    friend class AdOverlay;

    // The overlay of `format` was closed; `watched` when its countdown was over.
    static void Closed(Format format, bool watched);
    // Raises a reward that ads-off granted during the previous frame.
    static void PayOwedReward();
    // Which of the house ads in turn the banner shows.
    static size_t BannerAd();
};

}  // namespace engine
