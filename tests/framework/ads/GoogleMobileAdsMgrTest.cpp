/*
 * Runs the ads manager over the house-ad service on simulated time and checks when ads show, when
 * the interval between paced interstitials applies and which callbacks run. Time moves only when a
 * test advances it, one frame per step, and `now` keeps the sum. Ads are closed through the
 * overlay, and callbacks made by Record leave their names in `ran`, so a test reads off both which
 * ones ran and in what order. Engine, device and assets are set up afresh for each test.
 */
#include "framework/ads/GoogleMobileAdsMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/Ads.h"
#include "engine/ads/AdsView.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingDeviceServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Ads;
using Quillfen::GoogleMobileAdsMgr;
using Format = engine::Ads::Format;

// The manager over the house-ad service on a bare engine, whose frames of any length move the real
// time on exactly. Ads are ready 1 s after the service starts and after each closing; an
// interstitial can be closed 5 s after it was shown.
class GoogleMobileAdsMgrTest : public ::testing::Test {
protected:
    // The assets and the device are in place before the engine is built, and the manager is asked
    // for only once there is an engine. TearDown goes the other way, so the engine is gone before
    // the device and the asset root are withdrawn.
    void SetUp() override {
        engine::AssetStore::SetRoot(assets.Path());
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the engine exists. Its English text is the one the notice test
        // expects.
        std::ofstream(assets / "strings.json")
            << R"([{"key": "ad_loading", "english": "Not ready.", "korean": "", "japanese": ""}])";
        engine::Device::Install(device);
        engine.emplace();
        mgr = GoogleMobileAdsMgr::Instance();
    }
    void TearDown() override {
        engine.reset();
        engine::Device::Install(nullptr);
        engine::AssetStore::SetRoot({});
    }

    // Time moved by calling the engine's Frame directly would be missing from `now`, and AdvanceTo
    // would then work out the wrong step.
    void Advance(double seconds) {
        engine->Frame(seconds, nullptr);
        now += seconds;
    }
    // Moves on to `time` seconds after the service started.
    void AdvanceTo(double time) { Advance(time - now); }
    engine::AdOverlay& Overlay() { return engine::AdsView::Installed()->overlay(); }
    // Closes the interstitial on screen once it may be closed.
    void CloseInterstitial() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Format::Interstitial, Ads::Showing());
        // Moves `now` as well: an interstitial shown at 1 s and closed here at once is closed at 6
        // s, and the next is ready at 7 s.
        Advance(Overlay().SecondsLeft());
        Overlay().Close();
    }
    // The name is copied into the callback, which may run long after the call that made it.
    std::function<void()> Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }

    testing_support::TempDataFolder prefs;
    testing_support::TempFolder assets;
    std::shared_ptr<engine::RecordingDeviceServices> device =
        std::make_shared<engine::RecordingDeviceServices>();
    // Optional, so that SetUp and TearDown decide when the engine starts and ends.
    std::optional<engine::Engine> engine;
    GoogleMobileAdsMgr* mgr = nullptr;
    double now = 0;
    std::vector<std::string> ran;
};

TEST_F(GoogleMobileAdsMgrTest, InitStartsTheAdServiceOnce) {
    // Init has not been called here: getting the instance in SetUp was enough to start the
    // service.
    EXPECT_TRUE(Ads::IsInitialized());
    mgr->Init();
    Advance(1);
    EXPECT_TRUE(Ads::IsInterstitialReady()) << "a second Init does not restart the loading";
}

TEST_F(GoogleMobileAdsMgrTest, TheBannerShowsAndHides) {
    mgr->ShowBannerAD();
    EXPECT_TRUE(Ads::IsBannerVisible());
    mgr->HideBannerAD();
    EXPECT_FALSE(Ads::IsBannerVisible());
}

TEST_F(GoogleMobileAdsMgrTest, PacedRequestsInsideTheIntervalAreDroppedNotQueued) {
    struct Request {
        double at;
        bool shows;
    };
    // Each shown interstitial is closed 5 s later; the one before is ready again 1 s after that.
    const Request requests[] = {
        {1, true}, {11, false}, {200, false}, {300.5, false}, {301, true}, {320, false},
    };
    for (const Request& r : requests) {
        AdvanceTo(r.at);
        SCOPED_TRACE(testing::Message() << "request at " << r.at << " s");
        // With an ad ready, a refusal below can come only from the pacing.
        ASSERT_TRUE(Ads::IsInterstitialReady());
        EXPECT_EQ(r.shows, mgr->ShowDelayInterstitial());
        EXPECT_EQ(r.shows, Ads::Showing().has_value());
        if (r.shows)
            CloseInterstitial();
        // Gives a queued request time to appear, and after a closing lets the next interstitial
        // load.
        Advance(1);
        EXPECT_FALSE(Ads::Showing().has_value()) << "nothing comes later on its own";
    }
}

TEST_F(GoogleMobileAdsMgrTest, ARequestWhileNoInterstitialIsReadyDoesNotStartTheInterval) {
    // The first ad is ready at 1 s, so this request comes too early. The one at 1 s shows only
    // half a second later, which it could not if the early one had started the interval.
    AdvanceTo(0.5);
    EXPECT_FALSE(mgr->ShowDelayInterstitial(Record("early")));
    AdvanceTo(1);
    EXPECT_TRUE(mgr->ShowDelayInterstitial());
    CloseInterstitial();
    EXPECT_TRUE(ran.empty()) << "a request that was not ready stored nothing";
}

TEST_F(GoogleMobileAdsMgrTest, UnpacedInterstitialsNeitherWaitForNorStartTheInterval) {
    AdvanceTo(1);
    mgr->ShowInterstitial();
    CloseInterstitial();
    // The unpaced ad ran from 1 s to 6 s and the next is ready at 7 s, when a paced request shows
    // at once. That one closes at 12 s, so an ad is ready again at 13 s, only 6 s into the paced
    // interval.
    AdvanceTo(7);
    EXPECT_TRUE(mgr->ShowDelayInterstitial());
    CloseInterstitial();
    AdvanceTo(13);
    mgr->ShowInterstitial();
    EXPECT_EQ(Format::Interstitial, Ads::Showing()) << "inside the paced interval";
}

TEST_F(GoogleMobileAdsMgrTest, TheClosingRunsTheCallbackOfTheLastRequestThatStoredOne) {
    AdvanceTo(1);
    ASSERT_TRUE(mgr->ShowDelayInterstitial(Record("first")));
    // Refused because no ad is ready, and its callback is not stored: the closing still runs
    // "first".
    EXPECT_FALSE(mgr->ShowDelayInterstitial(Record("while showing"))) << "not ready";
    CloseInterstitial();
    EXPECT_EQ(std::vector<std::string>{"first"}, ran);

    AdvanceTo(20);
    EXPECT_FALSE(mgr->ShowDelayInterstitial(Record("dropped"))) << "inside the interval";
    mgr->ShowInterstitial();
    CloseInterstitial();
    // A dropped request still replaced the callback, and callbacks stay stored after they ran.
    EXPECT_EQ((std::vector<std::string>{"first", "dropped"}), ran);
    // Raises the event by hand with no ad shown, so only a callback still stored can run.
    Ads::InterstitialCompleted->Invoke(engine::AdNetwork::House, Ads::PLACEMENT);
    EXPECT_EQ((std::vector<std::string>{"first", "dropped", "dropped"}), ran);
}

TEST_F(GoogleMobileAdsMgrTest, WithAdsRemovedNoInterstitialShowsAndTheIntervalDoesNotStart) {
    AdvanceTo(1);
    EXPECT_FALSE(mgr->IsAdRemoved());
    mgr->SetRemoveAds();
    EXPECT_TRUE(mgr->IsAdRemoved());
    EXPECT_FALSE(mgr->ShowDelayInterstitial(Record("removed")));
    mgr->ShowInterstitial();
    EXPECT_FALSE(Ads::Showing().has_value());

    // Ads return as soon as the stored flag is gone, without a new manager. No time has passed
    // since the refusals, so the request below would fail if one of them had started the interval.
    engine::PlayerPrefs::DeleteKey(Ads::ADS_REMOVED_KEY);
    EXPECT_TRUE(mgr->ShowDelayInterstitial()) << "no interval was running";
    CloseInterstitial();
    EXPECT_TRUE(ran.empty());
}

TEST_F(GoogleMobileAdsMgrTest, ARewardedRequestWithNoVideoReadyShowsTheNoticeAndNeverRewards) {
    // At time 0 no video has loaded yet.
    mgr->ShowRewardedAd(Record("not ready"));
    ASSERT_EQ(1u, device->toasts.size());
    EXPECT_EQ("Not ready.", device->toasts[0].text);
    EXPECT_EQ(engine::ToastLength::Short, device->toasts[0].length);
    EXPECT_FALSE(Ads::Showing().has_value());

    // The next completed video rewards its own request only.
    AdvanceTo(1);
    mgr->ShowRewardedAd(Record("ready"));
    Advance(5);
    Overlay().Close();
    EXPECT_EQ(std::vector<std::string>{"ready"}, ran);
    EXPECT_EQ(1u, device->toasts.size());
}

TEST_F(GoogleMobileAdsMgrTest, AWatchedVideoRewardsOnceAndLogsIt) {
    AdvanceTo(1);
    // Captures from here on, so the first line in the log belongs to the video and not to the
    // start of the service.
    testing_support::LogCapture log;
    mgr->ShowRewardedAd(Record("life"));
    EXPECT_EQ(Format::Rewarded, Ads::Showing());
    Advance(5);
    EXPECT_TRUE(ran.empty()) << "the reward comes when the video is closed";
    Overlay().Close();
    EXPECT_EQ(std::vector<std::string>{"life"}, ran);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(engine::LogLevel::Info, log.lines.front().level);
    EXPECT_EQ("HandleUserEarnedReward", log.lines.front().text);
}

TEST_F(GoogleMobileAdsMgrTest, ASkippedVideoLeavesTheCallbackUnrun) {
    AdvanceTo(1);
    mgr->ShowRewardedAd(Record("life"));
    // Shorter than the 5 s after which the other tests earn the reward.
    Advance(2);
    Overlay().Close();
    EXPECT_FALSE(Ads::Showing().has_value());
    EXPECT_TRUE(ran.empty());
}

TEST_F(GoogleMobileAdsMgrTest, RemovedAdsStillShowRewardedVideos) {
    AdvanceTo(1);
    mgr->SetRemoveAds();
    mgr->ShowRewardedAd(Record("life"));
    EXPECT_EQ(Format::Rewarded, Ads::Showing());
}

TEST_F(GoogleMobileAdsMgrTest, WithAdsOffTheRewardComesOnTheNextFrame) {
    // A different key from the one for removed ads, which leaves rewarded videos running. Here no
    // ad is shown at all, and there is no notice either, though at time 0 no video is ready.
    engine::PlayerPrefs::SetInt(Ads::ADS_OFF_KEY, 1);
    mgr->ShowRewardedAd(Record("life"));
    EXPECT_FALSE(Ads::Showing().has_value());
    EXPECT_TRUE(device->toasts.empty());
    Advance(1.0 / 60);
    EXPECT_EQ(std::vector<std::string>{"life"}, ran);
}

TEST_F(GoogleMobileAdsMgrTest, AnInactiveManagerDoesNotHearTheService) {
    AdvanceTo(1);
    mgr->ShowRewardedAd(Record("life"));
    // Switched off between the request and the closing, so the completed event passes the manager
    // by while the callback stays stored.
    mgr->gameObject()->SetActive(false);
    Advance(5);
    Overlay().Close();
    EXPECT_TRUE(ran.empty());

    mgr->gameObject()->SetActive(true);
    // Raised by hand, since the video is already closed; the callback stored before the pause now
    // runs.
    Ads::RewardedCompleted->Invoke(engine::AdNetwork::House, Ads::PLACEMENT);
    EXPECT_EQ(std::vector<std::string>{"life"}, ran);
    EXPECT_EQ(1u, Ads::RewardedCompleted->Count()) << "subscribed once, not once per activation";
}

}  // namespace
