/*
 * Checks when ads may be shown, when they may be closed and when they pay out, without looking at
 * any pixels. Ads keeps its state in static members tied to the running engine, so the fixture
 * starts an engine, adds listeners that write each completion to a list, and moves time on by
 * single frames. A format becomes ready after a load time, is shown, is closed through the
 * overlay, and then reports completion and begins loading again. Further tests cover removed ads,
 * ads switched off, changed timing and a fresh run.
 */
#include "engine/ads/Ads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Ads;
using engine::PlayerPrefs;
using Format = engine::Ads::Format;

// The service on a bare engine: frames of any length move the real time on exactly.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { StartRun(); }

    // Ends the run in progress, if there is one, before the next begins. The listeners are added
    // anew because those of an earlier run go with its engine.
    void StartRun() {
        engine.reset();
        engine.emplace();
        Ads::InterstitialCompleted->Add([this](engine::AdNetwork network, const std::string& p) {
            heard.push_back("interstitial " + Describe(network, p));
        });
        Ads::RewardedCompleted->Add([this](engine::AdNetwork network, const std::string& p) {
            heard.push_back("rewarded " + Describe(network, p));
        });
    }
    // Joins network and placement into one string such as "house/Default", so one comparison
    // checks both.
    static std::string Describe(engine::AdNetwork network, const std::string& placement) {
        return (network == engine::AdNetwork::House ? "house/" : "other/") + placement;
    }

    // Passes the whole span as a single frame, so a countdown sees it in one step.
    void Advance(double seconds) { engine->Frame(seconds, nullptr); }
    engine::AdOverlay& Overlay() { return engine::AdsView::Installed()->overlay(); }

    // Declared before the engine and therefore destroyed after it, so the preferences folder is
    // there for as long as the run is.
    testing_support::TempDataFolder prefs;
    std::optional<engine::Engine> engine;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, AdsBecomeReadyALoadTimeAfterInitialisation) {
    EXPECT_FALSE(Ads::IsInitialized());
    EXPECT_FALSE(Ads::IsInterstitialReady());
    EXPECT_FALSE(Ads::IsRewardedVideoReady());
    Ads::Initialize();
    EXPECT_TRUE(Ads::IsInitialized());

    struct Case {
        double advance;
        bool ready;
    };
    // The steps add up to 0, 0.5, 0.75, 1 and 11 seconds. The load time is 1 second, so the fourth
    // step is the first at which both formats are ready. The fractions are exact in binary, so the
    // sum hits 1 precisely.
    const Case cases[] = {{0, false}, {0.5, false}, {0.25, false}, {0.25, true}, {10, true}};
    double now = 0;
    for (const Case& c : cases) {
        Advance(c.advance);
        now += c.advance;
        SCOPED_TRACE(testing::Message() << now << " s after initialising");
        EXPECT_EQ(c.ready, Ads::IsInterstitialReady());
        EXPECT_EQ(c.ready, Ads::IsRewardedVideoReady());
    }
}

TEST_F(AdsTest, InitialisingAgainDoesNotRestartTheLoading) {
    Ads::Initialize();
    Advance(0.5);
    Ads::Initialize();
    // One second has passed since the first call but half a second since the second, so being
    // ready shows that the first call's loading went on.
    Advance(0.5);
    EXPECT_TRUE(Ads::IsInterstitialReady());
}

TEST_F(AdsTest, AnInterstitialClosesOnlyOnceItsCountdownIsOverAndThenCompletes) {
    Ads::Initialize();
    Advance(1);
    Ads::ShowInterstitial();
    ASSERT_EQ(Format::Interstitial, Ads::Showing());
    EXPECT_FALSE(Ads::IsInterstitialReady()) << "one ad on screen at a time";
    EXPECT_FALSE(Ads::IsRewardedVideoReady());

    // The countdown is 5 seconds, which leaves 0.5 here. The close that follows is ignored, and
    // the same call works once the rest has passed.
    Advance(4.5);
    EXPECT_DOUBLE_EQ(0.5, Overlay().SecondsLeft());
    Overlay().Close();
    EXPECT_EQ(Format::Interstitial, Ads::Showing()) << "closing is refused during the countdown";
    EXPECT_TRUE(heard.empty());

    Advance(0.5);
    Overlay().Close();
    EXPECT_EQ(std::nullopt, Ads::Showing());
    EXPECT_EQ(std::vector<std::string>{"interstitial house/Default"}, heard);

    EXPECT_TRUE(Ads::IsRewardedVideoReady()) << "the other format stayed loaded";
    EXPECT_FALSE(Ads::IsInterstitialReady()) << "the next interstitial is loading";
    Advance(1);
    EXPECT_TRUE(Ads::IsInterstitialReady());
}

TEST_F(AdsTest, ARewardedVideoRewardsOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        double closeAfter;
        bool rewarded;
    };
    // The reward is decided by the time of closing: 4.5 seconds earns nothing, exactly 5 already
    // earns it, and waiting longer changes nothing.
    const Case cases[] = {{0, false}, {4.5, false}, {5, true}, {60, true}};
    Ads::Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed after " << c.closeAfter << " s");
        heard.clear();
        // Loads the video for this round. Closing the previous one, rewarded or not, started a new
        // load.
        Advance(1);
        ASSERT_TRUE(Ads::IsRewardedVideoReady());
        Ads::ShowRewardedVideo();
        ASSERT_EQ(Format::Rewarded, Ads::Showing());
        Advance(c.closeAfter);
        EXPECT_TRUE(Overlay().CanClose()) << "a video can always be skipped";
        EXPECT_TRUE(heard.empty()) << "the reward comes with the closing, not before";
        Overlay().Close();
        EXPECT_EQ(std::nullopt, Ads::Showing());
        EXPECT_EQ(c.rewarded ? std::vector<std::string>{"rewarded house/Default"}
                             : std::vector<std::string>{},
                  heard);
        EXPECT_FALSE(Ads::IsRewardedVideoReady()) << "the next video is loading";
    }
}

TEST_F(AdsTest, AShowThatIsNotReadyIsRefusedWithAWarning) {
    testing_support::LogCapture log;
    Ads::ShowInterstitial();
    Ads::ShowRewardedVideo();
    Ads::Initialize();
    Ads::ShowInterstitial();
    EXPECT_EQ(std::nullopt, Ads::Showing());
    // Three refusals: two before the service is initialised, and one straight after it, when no
    // load time has passed yet.
    EXPECT_EQ(3, log.Count(engine::LogLevel::Warning));
}

TEST_F(AdsTest, TheBannerIsVisibleWhileAskedForOnceInitialised) {
    // The request is remembered, not dropped: the banner appears upon initialisation without being
    // asked for again.
    Ads::ShowBanner();
    EXPECT_FALSE(Ads::IsBannerVisible()) << "not before the service is initialised";
    Ads::Initialize();
    EXPECT_TRUE(Ads::IsBannerVisible());
    Ads::HideBanner();
    EXPECT_FALSE(Ads::IsBannerVisible());
}

TEST_F(AdsTest, RemovedAdsShowNoBannerNorInterstitialsButStillRewardedVideos) {
    Ads::Initialize();
    Ads::ShowBanner();
    Advance(1);
    EXPECT_FALSE(Ads::AreAdsRemoved());
    Ads::RemoveAds();
    EXPECT_TRUE(Ads::AreAdsRemoved());
    EXPECT_FALSE(Ads::IsBannerVisible());
    EXPECT_FALSE(Ads::IsInterstitialReady());
    {
        testing_support::LogCapture log;
        Ads::ShowInterstitial();
    }
    // A refused interstitial leaves the screen free, and the rewarded video that loaded alongside
    // it is unaffected by the removal.
    EXPECT_EQ(std::nullopt, Ads::Showing());
    EXPECT_TRUE(Ads::IsRewardedVideoReady());

    // A removal is kept like a purchase: written at once and read back by later runs.
    PlayerPrefs::Load();
    EXPECT_TRUE(Ads::AreAdsRemoved());
}

TEST_F(AdsTest, WithAdsOffNothingShowsAndARewardComesOnTheNextFrameWithoutAVideo) {
    PlayerPrefs::SetInt(Ads::ADS_OFF_KEY, 1);
    Ads::Initialize();
    Ads::ShowBanner();
    EXPECT_FALSE(Ads::IsBannerVisible());
    Advance(1);
    EXPECT_FALSE(Ads::IsInterstitialReady());

    PlayerPrefs::SetInt(Ads::ADS_OFF_KEY, 1);
    ASSERT_TRUE(Ads::IsRewardedVideoReady());
    // With ads off there is no overlay to close, so the reward is held for the next frame. Until
    // it has been handed over, another request is not possible.
    Ads::ShowRewardedVideo();
    EXPECT_EQ(std::nullopt, Ads::Showing());
    EXPECT_FALSE(Ads::IsRewardedVideoReady()) << "one reward at a time";
    EXPECT_TRUE(heard.empty()) << "not from inside the request";
    Advance(1.0 / 60);
    EXPECT_EQ(std::vector<std::string>{"rewarded house/Default"}, heard);
    // A further frame shows that the reward is paid once and that the next can then be requested.
    Advance(1.0 / 60);
    EXPECT_EQ(1u, heard.size());
    EXPECT_TRUE(Ads::IsRewardedVideoReady());
}

TEST_F(AdsTest, AdsOffDoesNotMakeThePlayerWaitForTheFirstReward) {
    PlayerPrefs::SetInt(Ads::ADS_OFF_KEY, 1);
    Ads::Initialize();
    // No time is moved on here, so the reward is ready without any load time.
    EXPECT_TRUE(Ads::IsRewardedVideoReady());
}

TEST_F(AdsTest, TheCountdownsFollowTheTimingOfTheRun) {
    // Changed before initialising, so the first load already takes 2 seconds: not ready after 1,
    // ready after 2.
    Ads::SetTiming({.loadSeconds = 2, .interstitialSeconds = 3, .rewardedSeconds = 15});
    Ads::Initialize();
    Advance(1);
    EXPECT_FALSE(Ads::IsInterstitialReady());
    Advance(1);
    Ads::ShowRewardedVideo();
    Advance(14);
    // Closing at 14 of 15 seconds is allowed for a video but earns nothing. With the default of 5
    // seconds it would have been rewarded.
    Overlay().Close();
    EXPECT_TRUE(heard.empty());
    Advance(2);
    Ads::ShowInterstitial();
    Advance(3);
    EXPECT_TRUE(Overlay().CanClose());
}

TEST_F(AdsTest, ANewRunStartsAfresh) {
    // Just the load time is given, and the next run must find it back at 1 second.
    Ads::SetTiming({.loadSeconds = 7});
    Ads::Initialize();
    Ads::ShowBanner();
    StartRun();
    EXPECT_FALSE(Ads::IsInitialized());
    EXPECT_EQ(1, Ads::timing().loadSeconds);
    EXPECT_EQ(1u, Ads::InterstitialCompleted->Count()) << "only this run's listener";
    // Initialising again shows that the request for a banner was forgotten with the old run;
    // otherwise the banner would be visible now.
    Ads::Initialize();
    EXPECT_FALSE(Ads::IsBannerVisible());
}

// Stands outside the fixture because the fixture always starts an engine. The refusal is logged
// and the service stays uninitialised.
TEST(AdsWithoutEngineTest, InitialisingNeedsARunningEngine) {
    testing_support::TempDataFolder prefs;
    testing_support::LogCapture log;
    Ads::Initialize();
    EXPECT_FALSE(Ads::IsInitialized());
    EXPECT_EQ(std::nullopt, Ads::Showing());
    EXPECT_TRUE(log.Contains("needs a running engine"));
}

}  // namespace
