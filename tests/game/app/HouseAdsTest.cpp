// The game's house ads: the compiled list as the game reads it, and the ads as the player meets
// them in the running game: in the player's language, with pictures of the game's own stages, and
// an interstitial that the back key closes once its close button shows.
#include "game/app/HouseAds.h"

#include <gtest/gtest.h>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/Ads.h"
#include "engine/ads/AdsView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "tests/game/play/PlayFlowFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillfen::Palomir {
namespace {

using Language = Localization::LocalizationMgr::Language;

// Each case gives the ids that must come out and the number of warnings. In the second case five
// of the six entries fall: a panel of two numbers, a channel of 256, a picture that is a number,
// no picture at all, and a bare string. Only "f" stays, with one warning for each entry dropped. A
// text that is no array, is cut off or is empty gives no ads and a single warning.
TEST(HouseAds, ParseKeepsTheWholeAdsAndWarnsAboutTheRest) {
    const struct {
        const char* json;
        std::vector<std::string> ids;
        int warnings;
    } cases[] = {
        {R"([{"id": "a", "picture": "garden", "panel": [168, 67, 28], "ink": [255, 255, 255]},
             {"id": "b", "picture": "5_sun", "panel": [0, 0, 0], "ink": [255, 255, 255]}])",
         {"a", "b"},
         0},
        {R"([{"id": "a", "picture": "garden", "panel": [168, 67], "ink": [255, 255, 255]},
             {"id": "b", "picture": "garden", "panel": [0, 0, 256], "ink": [255, 255, 255]},
             {"id": "c", "picture": 7, "panel": [0, 0, 0], "ink": [255, 255, 255]},
             {"id": "d", "panel": [0, 0, 0], "ink": [255, 255, 255]},
             "e",
             {"id": "f", "picture": "garden", "panel": [0, 0, 0], "ink": [255, 255, 255]}])",
         {"f"},
         5},
        {R"({"id": "a"})", {}, 1},
        {"[{", {}, 1},
        {"", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Made anew for each case, so the count below holds the warnings of this case alone.
        testing_support::LogCapture log;
        std::vector<std::string> ids;
        for (const HouseAds::Entry& entry : HouseAds::Parse(c.json))
            ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
    // The JSON holds channels from 0 to 255 and the engine's colour from 0 to 1, so 168 becomes
    // 168 / 255, about 0.66. The JSON gives no alpha; it comes out as 1.
    const auto entries = HouseAds::Parse(cases[0].json);
    EXPECT_EQ(entries[0].picture, "garden");
    EXPECT_EQ(entries[0].panel, (engine::Color{168 / 255.0f, 67 / 255.0f, 28 / 255.0f, 1}));
    EXPECT_EQ(entries[0].ink, engine::Color::White());
}

class HouseAdsInGame : public play_test::PlayFlowFixture {
protected:
    // The lookup has no null checks: the ads view must be installed, its banner built, and a child
    // of this name with a Text must exist.
    std::string BannerText(const char* name) const {
        return engine::AdsView::Installed()
            ->banner()
            ->FindInChildren(name)
            ->GetComponent<engine::Text>()
            ->text;
    }
    engine::AdOverlay& Overlay() const { return engine::AdsView::Installed()->overlay(); }
    std::string Text(const std::string& key) const {
        return Localization::LocalizationMgr::Instance()->GetString(key);
    }
};

TEST_F(HouseAdsInGame, TheAdsSpeakThePlayersLanguageAndShowTheGamesOwnPictures) {
    const engine::IHouseAds* ads = engine::Ads::HouseAds();
    ASSERT_NE(ads, nullptr);
    // An assertion that ends the test, because the loop below would pass without checking anything
    // if the list were empty.
    ASSERT_GE(ads->Count(), 4u) << "the shipped ads";
    for (size_t i = 0; i < ads->Count(); ++i) {
        SCOPED_TRACE(i);
        const engine::HouseAd ad = ads->Ad(i);
        EXPECT_NE(ad.picture, nullptr) << "each shows one of the game's stages or masterpieces";
        EXPECT_FALSE(ad.headline.empty());
        EXPECT_EQ(ad.headline.find("ad."), std::string::npos) << "a key, not a text";
    }

    Settle();
    ASSERT_TRUE(engine::Ads::IsBannerVisible());
    // A copy of the English text, kept to compare with what the banner shows after the change of
    // language.
    const std::string english = BannerText("Headline");
    EXPECT_EQ(BannerText("Label"), "Ad");
    Localization::LocalizationMgr::Instance()->ChangeLanguage(Language::Korean);
    Frames();
    EXPECT_NE(BannerText("Headline"), english);
    EXPECT_EQ(BannerText("Label"), "광고");

    engine::Ads::ShowInterstitial();
    Frames();
    ASSERT_TRUE(Overlay().IsOpen());
    // The countdown is in Korean as well, since the language chosen above still holds, and it
    // starts at 5 seconds.
    EXPECT_EQ(Overlay().countdownLabel().text, "5초 후 닫기");
    EXPECT_NE(Overlay().picture().sprite, nullptr);
    EXPECT_TRUE(Overlay().picture().gameObject()->activeInHierarchy());
    // The test does not fix which ad comes up, so the headline may be that of any ad in the list.
    // The ads are asked for again here because the headlines read in the first loop were English.
    bool named = false;
    for (size_t i = 0; i < ads->Count(); ++i)
        named = named || Overlay().headline().text == ads->Ad(i).headline;
    EXPECT_TRUE(named) << Overlay().headline().text;
}

TEST_F(HouseAdsInGame, TheBackKeyClosesAnInterstitialOnceItMayAndNeverReachesTheGame) {
    // A stage in play is where the back key opens the pause popup, so that popup shows whether a
    // key press got past the ad.
    PlayStage(NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front());
    engine::Ads::ShowInterstitial();
    Frames();
    ASSERT_TRUE(Overlay().IsOpen());
    BackKey();
    EXPECT_TRUE(Overlay().IsOpen()) << "not before its close button shows";
    EXPECT_FALSE(Showing("Pause")) << "the key is the ad's while it is up";

    // Waits for the engine's own setting, not a number written here, so the test follows a change
    // of the timing.
    Seconds(engine::Ads::timing().interstitialSeconds);
    ASSERT_TRUE(Showing("Ads/Overlay/Frame/Close"));
    BackKey();
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_FALSE(Showing("Pause"));
    // This press also gives the checks above their worth: the same key in the same stage does open
    // the pause popup once no ad takes it.
    BackKey();
    EXPECT_TRUE(Showing("Pause")) << "with the ad gone, the key pauses again";
}

}  // namespace
}  // namespace Quillfen::Palomir
