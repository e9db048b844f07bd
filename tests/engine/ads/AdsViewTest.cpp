#include "engine/ads/AdsView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/Ads.h"
#include "engine/ads/HouseAd.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingDeviceServices.h"
#include "engine/device/ToastView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::Ads;
using engine::AdsView;
using engine::Color32;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;

// The ads over a white game screen that counts the taps it gets. Frames of a quarter second keep
// the real time exact, so countdowns end on a known frame.
class AdsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* game = GameObject::Create("Game");
        game->AddComponent<engine::Canvas>();
        GameObject* background = GameObject::Create("Background", game);
        background->transform().SetStretch();
        background->AddComponent<engine::Image>();
        auto* button = background->AddComponent<engine::Button>();
        button->transition = engine::Button::Transition::None;
        button->onClick.Add([this] { ++gameTaps; });

        Ads::InterstitialCompleted.Add(
            [this](engine::AdNetwork, const std::string&) { heard.push_back("interstitial"); });
        Ads::RewardedCompleted.Add(
            [this](engine::AdNetwork, const std::string&) { heard.push_back("rewarded"); });
        Ads::Initialize();
        view = AdsView::Installed();
    }

    // Points in the engine's coordinates: origin at the lower left.
    Color32 PixelAt(Vector2 p) const {
        return host.Screenshot()->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void TapAt(Vector2 p) { host.Tap(p.x, host.Size().y - p.y); }
    static Vector2 Centre(GameObject* object) { return object->transform().WorldRect().center(); }
    engine::AdOverlay& Overlay() const { return view->overlay(); }
    GameObject* CloseButton() const { return Overlay().closeButton().gameObject(); }
    static bool Near(Color32 expected, Color32 actual) {
        return std::abs(expected.r - actual.r) <= 2 && std::abs(expected.g - actual.g) <= 2 &&
               std::abs(expected.b - actual.b) <= 2;
    }

    testing_support::TempDataFolder prefs;
    engine::HeadlessHost host{{.size = {576, 1024}, .frameSeconds = 0.25, .dataFolder = {}}};
    AdsView* view = nullptr;
    int gameTaps = 0;
    std::vector<std::string> heard;
};

TEST_F(AdsViewTest, TheBannerIsDrawnAcrossTheBottomOfTheSafeArea) {
    struct Case {
        const char* name;
        Vector2Int screen;
        float safeBottom;
    };
    const Case cases[] = {
        {"the reference screen", {576, 1024}, 0},
        {"above a home indicator", {576, 1024}, 40},
        {"a landscape window", {1024, 576}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Resize(c.screen.x, c.screen.y);
        host.engine().SetSafeArea(
            {0, c.safeBottom, static_cast<float>(c.screen.x), c.screen.y - c.safeBottom});
        Ads::ShowBanner();
        host.Step();
        ASSERT_TRUE(view->banner()->activeSelf());

        const Color32 panel = Color32::From(view->banner()->GetComponent<engine::Image>()->color);
        const float unit = AdsView::UnitFor(c.screen);
        const float height = AdsView::BANNER_HEIGHT * unit;
        const float middle = c.safeBottom + height / 2;
        // As wide as the portrait layout, at the centre of a wider screen.
        const float left = (c.screen.x - 576 * unit) / 2;
        EXPECT_TRUE(Near(panel, PixelAt({left + 2, middle}))) << "the left end";
        EXPECT_TRUE(Near(panel, PixelAt({c.screen.x - left - 3, middle}))) << "the right end";
        if (left > 0) {
            EXPECT_EQ(255, PixelAt({left - 3, middle}).b) << "the game beside";
        }
        EXPECT_EQ(255, PixelAt({left + 2, c.safeBottom + height + 2}).b) << "the game above";
        if (c.safeBottom > 0) {
            EXPECT_EQ(255, PixelAt({2, c.safeBottom / 2}).b) << "the game below";
        }

        Ads::HideBanner();
        host.Step();
        EXPECT_EQ(255, PixelAt({2, middle}).b) << "gone when hidden";
    }
}

TEST_F(AdsViewTest, TheBannerShowsAHouseAdWithItsHeadline) {
    Ads::ShowBanner();
    host.Step();
    const engine::Color panel = view->banner()->GetComponent<engine::Image>()->color;
    const std::string headline =
        view->banner()->FindInChildren("Headline")->GetComponent<engine::Text>()->text;
    bool found = false;
    for (const engine::HouseAd& ad : engine::HouseAd::All())
        found = found || (ad.headline == headline && ad.panel == panel);
    EXPECT_TRUE(found) << headline;
}

TEST_F(AdsViewTest, TapsOnTheBannerStopThere) {
    Ads::ShowBanner();
    host.Step();
    TapAt(Centre(view->banner()));
    EXPECT_EQ(0, gameTaps);
    TapAt({288, 512});
    EXPECT_EQ(1, gameTaps);
}

TEST_F(AdsViewTest, AnInterstitialCountsDownThenClosesThroughItsButton) {
    host.Wait(1);
    Ads::ShowInterstitial();
    struct Sample {
        double after;  // seconds since the interstitial was shown
        const char* label;
        bool closable;
    };
    const Sample samples[] = {
        {0.25, "Close in 5", false},
        {1.5, "Close in 4", false},
        {4.75, "Close in 1", false},
        {5, "", true},
    };
    double shown = 0;
    for (const Sample& s : samples) {
        host.Wait(s.after - shown);
        shown = s.after;
        SCOPED_TRACE(testing::Message() << s.after << " s after showing");
        EXPECT_EQ(s.label, Overlay().countdownLabel().text);
        EXPECT_EQ(s.closable, CloseButton()->activeSelf());
        EXPECT_LT(PixelAt({4, 500}).r, 40) << "the backdrop covers the game";
    }
    EXPECT_TRUE(heard.empty());

    const Vector2 close = Centre(CloseButton());
    EXPECT_EQ(CloseButton(), host.engine().eventSystem().RaycastTop(close));
    TapAt(close);
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, heard);
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_EQ(0, gameTaps);
    EXPECT_EQ(255, PixelAt({4, 500}).r);
}

TEST_F(AdsViewTest, TheOverlayTakesEveryTapWhileItCountsDown) {
    host.Wait(1);
    Ads::ShowInterstitial();
    host.Step();
    const Vector2 close = Centre(CloseButton());
    for (Vector2 at : {close, Vector2{288, 512}, Vector2{4, 4}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        TapAt(at);
        EXPECT_TRUE(Overlay().IsOpen());
    }
    EXPECT_EQ(0, gameTaps);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsViewTest, ARewardedVideoCanBeSkippedButRewardsOnlyAfterItsCountdown) {
    host.Wait(1);
    Ads::ShowRewardedVideo();
    host.Step();
    EXPECT_EQ("Reward in 5", Overlay().countdownLabel().text);
    ASSERT_TRUE(CloseButton()->activeSelf()) << "a video can be skipped";
    TapAt(Centre(CloseButton()));
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_TRUE(heard.empty()) << "skipped: no reward";

    host.Wait(1);
    Ads::ShowRewardedVideo();
    host.Wait(5);
    EXPECT_EQ("Reward earned", Overlay().countdownLabel().text);
    EXPECT_TRUE(heard.empty()) << "the reward comes with the closing";
    TapAt(Centre(CloseButton()));
    EXPECT_EQ(std::vector<std::string>{"rewarded"}, heard);
    EXPECT_EQ(0, gameTaps);
}

TEST_F(AdsViewTest, TheCloseButtonStaysInsideTheSafeArea) {
    const Rect safe{30, 40, 516, 900};
    host.engine().SetSafeArea(safe);
    host.Wait(1);
    Ads::ShowRewardedVideo();
    host.Step();
    const Rect close = CloseButton()->transform().WorldRect();
    EXPECT_LE(close.xMax(), safe.xMax());
    EXPECT_LE(close.yMax(), safe.yMax());
    EXPECT_GT(close.yMin(), safe.yMax() - 120) << "still at the top";
}

TEST_F(AdsViewTest, AdsDrawOverLaterRootsAndUnderAToast) {
    engine::Device::Install(std::make_shared<engine::RecordingDeviceServices>());
    GameObject* toast = engine::ToastView::Install()->gameObject();
    GameObject* later = GameObject::Create("Popups");
    GameObject::DontDestroyOnLoad(later);
    host.Step();
    const int ads = view->gameObject()->GetSiblingIndex();
    EXPECT_GT(ads, later->GetSiblingIndex());
    EXPECT_GT(toast->GetSiblingIndex(), ads);
    engine::Device::Install(nullptr);
}

}  // namespace
