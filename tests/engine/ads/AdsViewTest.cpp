/*
 * Checks what the player sees and can tap while ads are up: the banner, the full-screen overlay
 * and its close button. A headless host draws a white game screen with one big button, and the ads
 * are laid over it with words from a fake source of house ads. Tests ask Ads to show something,
 * step the host so that the view is updated and drawn, and then read pixels, labels and tap
 * counts. White pixels mean the game shows through, and a rising tap count means a tap got past
 * the ads. Ads take a second to load, so tests wait that long before showing an overlay.
 */
#include "engine/ads/AdsView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/Ads.h"
#include "engine/ads/IHouseAds.h"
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

// Two ads and the overlay's words, in a language that a test can switch.
class FakeHouseAds : public engine::IHouseAds {
public:
    // The number differs between the two languages, so whoever keeps the last one seen can tell
    // that the words have changed.
    int Version() const override { return korean ? 1 : 0; }
    size_t Count() const override { return 2; }
    // Ad 0 has a picture and ad 1 has none, so both the shown and the hidden picture get tested.
    // Their panel colours differ as well, so a panel can be matched to its ad.
    engine::HouseAd Ad(size_t index) const override {
        engine::HouseAd ad;
        ad.headline = (korean ? "광고 " : "Ad ") + std::to_string(index);
        ad.body = "Copy " + std::to_string(index);
        ad.picture = index == 0 ? picture : nullptr;
        ad.panel =
            index == 0 ? engine::Color(0.6f, 0.2f, 0.1f, 1) : engine::Color(0, 0.3f, 0.4f, 1);
        return ad;
    }
    std::string Tag() const override { return korean ? "광고" : "Ad"; }
    std::string Brand() const override { return "Palomir"; }
    std::string Close() const override { return korean ? "닫기" : "Close"; }
    // The number stands at the end in English and at the start in Korean, so the whole sentence
    // has to come from here and cannot be put together by the overlay.
    std::string CloseIn(int seconds) const override {
        return korean ? std::to_string(seconds) + "초 후 닫기"
                      : "Close in " + std::to_string(seconds);
    }
    std::string RewardIn(int seconds) const override {
        return "Reward in " + std::to_string(seconds);
    }
    std::string RewardEarned() const override { return "Reward earned"; }

    bool korean = false;
    // One sprite shared by all copies of ad 0, so tests can compare the pointer to see that the
    // right picture is shown.
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::Create(engine::Texture::Create(4, 4));
};

// The ads over a white game screen that counts the taps it gets. Frames of a quarter second keep
// the real time exact, so countdowns end on a known frame.
class AdsViewTest : public ::testing::Test {
protected:
    // Builds the game's screen before the ads are set up. The host is a member and already exists,
    // so these objects belong to its engine.
    void SetUp() override {
        GameObject* game = GameObject::Create("Game");
        game->AddComponent<engine::Canvas>();
        GameObject* background = GameObject::Create("Background", game);
        background->transform().SetStretch();
        background->AddComponent<engine::Image>();
        auto* button = background->AddComponent<engine::Button>();
        // Without a transition a press does not change the button's look, so the background stays
        // white for the pixel checks.
        button->transition = engine::Button::Transition::None;
        button->onClick.Add([this] { ++gameTaps; });

        Ads::InterstitialCompleted->Add(
            [this](engine::AdNetwork, const std::string&) { heard.push_back("interstitial"); });
        Ads::RewardedCompleted->Add(
            [this](engine::AdNetwork, const std::string&) { heard.push_back("rewarded"); });
        Ads::Initialize();
        Ads::SetHouseAds(houseAds);
        view = AdsView::Installed();
    }

    // Points in the engine's coordinates: origin at the lower left.
    Color32 PixelAt(Vector2 p) const {
        return host.Screenshot()->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Tests count y from the bottom while the host's taps count it from the top, so y is flipped:
    // on the 1024 high screen, 4 becomes 1020.
    void TapAt(Vector2 p) { host.Tap(p.x, host.Size().y - p.y); }
    static Vector2 Centre(GameObject* object) { return object->transform().WorldRect().center(); }
    engine::AdOverlay& Overlay() const { return view->overlay(); }
    GameObject* CloseButton() const { return Overlay().closeButton().gameObject(); }
    // Allows two steps of difference per channel for rounding when colours are drawn. Alpha is not
    // compared.
    static bool Near(Color32 expected, Color32 actual) {
        return std::abs(expected.r - actual.r) <= 2 && std::abs(expected.g - actual.g) <= 2 &&
               std::abs(expected.b - actual.b) <= 2;
    }

    // Comes before the host, so the folder is made first and removed last.
    testing_support::TempDataFolder prefs;
    // The screen is 576 x 1024, and a frame lasts a quarter second, so waiting 1 second takes four
    // frames.
    engine::HeadlessHost host{{.size = {576, 1024}, .frameSeconds = 0.25, .dataFolder = {}}};
    std::shared_ptr<FakeHouseAds> houseAds = std::make_shared<FakeHouseAds>();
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
        // The safe area runs from its lower edge to the top of the screen: with 40 units kept free
        // below, its height is 1024 - 40 = 984.
        host.engine().SetSafeArea(
            {0, c.safeBottom, static_cast<float>(c.screen.x), c.screen.y - c.safeBottom});
        Ads::ShowBanner();
        host.Step();
        ASSERT_TRUE(view->banner()->activeSelf());

        const Color32 panel = Color32::From(view->banner()->GetComponent<engine::Image>()->color);
        // The banner's height scales with the screen, so the expected edges are computed from the
        // view's own unit and not written as fixed pixels.
        const float unit = AdsView::UnitFor(c.screen);
        const float height = AdsView::BANNER_HEIGHT * unit;
        const float middle = c.safeBottom + height / 2;
        // As wide as the portrait layout, at the centre of a wider screen.
        const float left = (c.screen.x - 576 * unit) / 2;
        EXPECT_TRUE(Near(panel, PixelAt({left + 2, middle}))) << "the left end";
        EXPECT_TRUE(Near(panel, PixelAt({c.screen.x - left - 3, middle}))) << "the right end";
        // Where the layout fills the width, left is 0 and there is no game beside the banner to
        // look at.
        if (left > 0) {
            // Blue tells the game from the banner: white has 255, while the panels' blue of 0.1
            // and 0.4 comes to about 26 and 102.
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

TEST_F(AdsViewTest, TheBannerShowsTheGamesHouseAdAndFollowsItsLanguage) {
    Ads::ShowBanner();
    host.Step();
    auto text = [&](const char* path) {
        return view->banner()->FindInChildren(path)->GetComponent<engine::Text>()->text;
    };
    const std::string headline = text("Headline");
    // Either ad may come first, so the test reads the headline to learn which one it got and takes
    // its expectations from that ad.
    ASSERT_TRUE(headline == "Ad 0" || headline == "Ad 1") << headline;
    const engine::HouseAd ad = houseAds->Ad(headline == "Ad 0" ? 0 : 1);
    EXPECT_EQ(view->banner()->GetComponent<engine::Image>()->color, ad.panel);
    EXPECT_EQ(text("Label"), "Ad");
    engine::GameObject* picture = view->banner()->FindInChildren("Picture");
    // An ad without a picture must have the object switched off, or an empty image would be drawn
    // in its place.
    EXPECT_EQ(picture->activeSelf(), ad.picture != nullptr);
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite, ad.picture);

    houseAds->korean = true;
    host.Step();
    // Cutting three characters removes "Ad " and leaves the index, so "Ad 1" becomes "광고 1". This
    // also shows that the banner keeps its ad when the language changes.
    EXPECT_EQ(text("Headline"), "광고 " + headline.substr(3));
    EXPECT_EQ(text("Label"), "광고");
}

TEST_F(AdsViewTest, TheOverlaysCardShowsTheAdsPictureAndWordsAndFollowsItsLanguage) {
    host.Wait(1);
    // The banner took the first ad; the overlays take the ones after, in turn.
    for (size_t shown = 0; shown < 2; ++shown) {
        Ads::ShowRewardedVideo();
        host.Step();
        // The turn may begin with either ad. Whichever it is, two shows in a row are meant to
        // bring up the one with a picture and the one without.
        const bool first = Overlay().headline().text == "Ad 0";
        const engine::HouseAd ad = houseAds->Ad(first ? 0 : 1);
        EXPECT_EQ(Overlay().headline().text, ad.headline);
        EXPECT_EQ(Overlay().body().text, ad.body);
        EXPECT_EQ(Overlay().picture().sprite, ad.picture);
        EXPECT_EQ(Overlay().picture().gameObject()->activeSelf(), ad.picture != nullptr);
        // A video can be closed right away, and the second of waiting after it loads the next one
        // for the following round.
        TapAt(Centre(CloseButton()));
        host.Wait(1);
    }
    Ads::ShowInterstitial();
    host.Step();
    // One frame has passed, so 4.75 seconds are left. The label rounds up and still says 5.
    EXPECT_EQ(Overlay().countdownLabel().text, "Close in 5");
    houseAds->korean = true;
    host.Step();
    EXPECT_EQ(Overlay().countdownLabel().text, "5초 후 닫기");
    EXPECT_EQ(Overlay().headline().text.rfind("광고 ", 0), 0u) << Overlay().headline().text;
}

TEST_F(AdsViewTest, WithoutTheGamesHouseAdsThePanelsShowNoWords) {
    // Removes the source of words after it has been set, so the view has to do without any ad at
    // all.
    Ads::SetHouseAds(nullptr);
    Ads::ShowBanner();
    host.Wait(1);
    Ads::ShowInterstitial();
    // Six seconds are longer than the countdown of 5, so the close button is there for the tap
    // below.
    host.Wait(6);
    EXPECT_EQ(view->banner()->FindInChildren("Headline")->GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(Overlay().headline().text, "");
    EXPECT_EQ(Overlay().countdownLabel().text, "");
    // It still closes.
    TapAt(Centre(CloseButton()));
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, heard);
}

TEST_F(AdsViewTest, TheBackKeyClosesAnOverlayOnlyOnceItsCloseButtonShows) {
    EXPECT_FALSE(Ads::BackKey()) << "no overlay: the key is the game's";
    host.Wait(1);
    Ads::ShowInterstitial();
    host.Step();
    // The result says whether the key was taken, not whether the overlay closed. During the
    // countdown it is taken and nothing closes.
    EXPECT_TRUE(Ads::BackKey()) << "taken, so nothing beneath reacts";
    EXPECT_TRUE(Overlay().IsOpen()) << "not before the close button shows";
    // Together with the frame above this is past the 5 seconds, so the button is showing and the
    // same key now closes the overlay and completes the interstitial.
    host.Wait(5);
    ASSERT_TRUE(CloseButton()->activeSelf());
    EXPECT_TRUE(Ads::BackKey());
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, heard);

    // A rewarded video's close button is there from the start; closed early, it earns nothing.
    host.Wait(1);
    Ads::ShowRewardedVideo();
    host.Step();
    // One frame after showing, the key is both taken and acted on, in contrast to the interstitial
    // above.
    EXPECT_TRUE(Ads::BackKey());
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, heard);
}

TEST_F(AdsViewTest, TapsOnTheBannerStopThere) {
    Ads::ShowBanner();
    host.Step();
    TapAt(Centre(view->banner()));
    EXPECT_EQ(0, gameTaps);
    // The middle of the screen lies outside the banner. This tap must count, which proves that the
    // game's button works and that the zero before it is the banner's doing.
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
    // The label shows the seconds left, rounded up: 4.75 gives 5, 3.5 gives 4 and 0.25 gives 1. At
    // 5 seconds nothing is left, so the label empties and the button appears.
    const Sample samples[] = {
        {0.25, "Close in 5", false},
        {1.5, "Close in 4", false},
        {4.75, "Close in 1", false},
        {5, "", true},
    };
    double shown = 0;
    for (const Sample& s : samples) {
        // The samples are times since showing, so the wait is the difference to the one before:
        // 1.5 - 0.25 = 1.25 seconds, or five frames.
        host.Wait(s.after - shown);
        shown = s.after;
        SCOPED_TRACE(testing::Message() << s.after << " s after showing");
        EXPECT_EQ(s.label, Overlay().countdownLabel().text);
        EXPECT_EQ(s.closable, CloseButton()->activeSelf());
        // This point near the left edge is white with red 255 while the game is visible, so a
        // value under 40 means the dark backdrop lies over it.
        EXPECT_LT(PixelAt({4, 500}).r, 40) << "the backdrop covers the game";
    }
    EXPECT_TRUE(heard.empty());

    const Vector2 close = Centre(CloseButton());
    // The button itself must be the topmost target at its centre, or a label or the backdrop would
    // take the tap instead.
    EXPECT_EQ(CloseButton(), host.engine().eventSystem().RaycastTop(close));
    TapAt(close);
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, heard);
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_EQ(0, gameTaps);
    // The same point is white again, so the backdrop has gone together with the card.
    EXPECT_EQ(255, PixelAt({4, 500}).r);
}

TEST_F(AdsViewTest, TheOverlayTakesEveryTapWhileItCountsDown) {
    host.Wait(1);
    Ads::ShowInterstitial();
    host.Step();
    // The button is hidden during the countdown, but its place in the layout can already be read,
    // so the test taps where it is going to appear.
    const Vector2 close = Centre(CloseButton());
    // Besides the button's place, this tries the middle of the screen and a corner, so that no
    // part of the game is reachable around the card.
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
    // Tapped one frame in, long before the 5 seconds are over.
    TapAt(Centre(CloseButton()));
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_TRUE(heard.empty()) << "skipped: no reward";

    host.Wait(1);
    Ads::ShowRewardedVideo();
    // Waits for the full countdown this time. The label then announces the reward, but the
    // listener hears of it upon closing.
    host.Wait(5);
    EXPECT_EQ("Reward earned", Overlay().countdownLabel().text);
    EXPECT_TRUE(heard.empty()) << "the reward comes with the closing";
    TapAt(Centre(CloseButton()));
    EXPECT_EQ(std::vector<std::string>{"rewarded"}, heard);
    EXPECT_EQ(0, gameTaps);
}

TEST_F(AdsViewTest, TheCloseButtonStaysInsideTheSafeArea) {
    // Given as left, bottom, width and height: the right edge is at 30 + 516 = 546 and the top at
    // 40 + 900 = 940, both inside the 576 x 1024 screen.
    const Rect safe{30, 40, 516, 900};
    host.engine().SetSafeArea(safe);
    host.Wait(1);
    Ads::ShowRewardedVideo();
    host.Step();
    const Rect close = CloseButton()->transform().WorldRect();
    EXPECT_LE(close.xMax(), safe.xMax());
    EXPECT_LE(close.yMax(), safe.yMax());
    // The button's lower edge must be above 940 - 120 = 820, so a button that kept inside the area
    // by dropping towards the middle would fail.
    EXPECT_GT(close.yMin(), safe.yMax() - 120) << "still at the top";
}

TEST_F(AdsViewTest, AdsDrawOverLaterRootsAndUnderAToast) {
    engine::Device::Install(std::make_shared<engine::RecordingDeviceServices>());
    GameObject* toast = engine::ToastView::Install()->gameObject();
    // Created after the ads, so by order of creation it would be drawn over them. The step below
    // gives the view the chance to put itself in front again.
    GameObject* later = GameObject::Create("Popups");
    GameObject::DontDestroyOnLoad(later);
    host.Step();
    const int ads = view->gameObject()->GetSiblingIndex();
    // A root with a higher index is drawn later and so lies on top. The order wanted is popups,
    // then ads, then the toast.
    EXPECT_GT(ads, later->GetSiblingIndex());
    EXPECT_GT(toast->GetSiblingIndex(), ads);
    // The installed services are static and would otherwise still be in place for the next test.
    engine::Device::Install(nullptr);
}

}  // namespace
