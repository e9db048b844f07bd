// Walks the play screen on boards of 5, 10, 15 and 20 cells a side (the 15 and 20 ones with the
// longest clue lines of their floors), the pause, options, fail and tutorial popups and the
// completion reveal, in the light and the dark look, in English and Korean and on every
// background, at the reference size, a phone's 540 x 960, a small phone's 360 x 640 and a
// landscape window, and measures that every label and icon on each can be read. With
// $PALOMIR_SHOTS set it leaves a picture of each there for a person to look at. Each place also
// checks that every button shown lies clear of the banner strip.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/ads/Ads.h"
#include "engine/ads/AdsView.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "game/app/SaveMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/options/OptionPopup.h"
#include "game/scenes/SceneNames.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/NonogramSetting.h"
#include "tests/game/play/PlayFlowFixture.h"
#include "tests/game/support/ContrastCheck.h"

namespace Quillfen::Palomir::play_test {

namespace {

using Language = Localization::LocalizationMgr::Language;
// The look, the language and the background picture.
using Look = std::tuple<bool, Language, int>;

// Each background is seen at every one of four shapes: the reference, a phone, a small phone and
// a landscape window.
engine::Vector2Int ShapeOf(const Look& look) {
    const engine::Vector2Int shapes[] = {{576, 1024}, {540, 960}, {360, 640}, {1024, 576}};
    const int dark = std::get<0>(look) ? 1 : 0;
    const int korean = std::get<1>(look) == Language::Korean ? 1 : 0;
    return shapes[(std::get<2>(look) + korean + 2 * dark) % 4];
}

class PlayScreenshotsTest : public PlayFlowFixture, public ::testing::WithParamInterface<Look> {
protected:
    PlayScreenshotsTest() {
        const auto [dark, language, background] = GetParam();
        Localization::LocalizationMgr::Instance()->ChangeLanguage(language);
        size = ShapeOf(GetParam());
        Restart();
        SaveMgr::Instance().SetBackground(background);
        // Stored as the player's choice, so that the options popup keeps it when it opens.
        PlayerPrefsDatas::SetIntData(OptionPopup::DARK_MODE_KEY, dark ? 1 : 0);
        DarkMode::SetUseDarkMode(dark);
    }
    std::string Name(const std::string& what) const {
        const auto [dark, language, background] = GetParam();
        return "play_" + what + (dark ? "_dark" : "_light") +
               (language == Language::Korean ? "_ko" : "_en") + "_bg" + std::to_string(background) +
               "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    }
    // The shot, and no shown button reaching into the banner at the bottom of the screen.
    void Look(const std::string& what) {
        SCOPED_TRACE(what);
        Shot(Name(what));
        screen_check::ExpectReadable(host->engine(), host->renderer(), Name(what));
        const float banner = engine::AdsView::BANNER_HEIGHT * engine::AdsView::UnitFor(size);
        for (auto* button : host->engine().FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->GetComponentInParent<engine::AdsView>() != nullptr ||
                !button->gameObject()->activeInHierarchy())
                continue;
            const engine::Rect rect = button->transform().WorldRect();
            if (rect.width <= 0 || rect.height <= 0 || rect.y + rect.height <= 0)
                continue;
            EXPECT_GE(rect.y, banner - 0.5f) << button->gameObject()->name << " under the banner";
        }
    }
    const std::string& StageOfFloor(int floor) const {
        NonogramMgr* mgr = NonogramMgr::Instance();
        const FloorStageInfo* floors[] = {&mgr->firstFloorStageInfo, &mgr->secondFloorStageInfo,
                                          &mgr->thirdFloorStageInfo, &mgr->fourthFloorStageInfo};
        return floors[floor]->stageInfosUniqueKeys.front();
    }
    // The stage of the floor whose longest clue list is the longest.
    std::string BusiestStageOfFloor(int floor) const {
        NonogramMgr* mgr = NonogramMgr::Instance();
        const FloorStageInfo* floors[] = {&mgr->firstFloorStageInfo, &mgr->secondFloorStageInfo,
                                          &mgr->thirdFloorStageInfo, &mgr->fourthFloorStageInfo};
        std::string busiest;
        size_t most = 0;
        for (const std::string& uniqueKey : floors[floor]->stageInfosUniqueKeys) {
            int side = 0;
            const std::string key =
                NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, side);
            const Nonogram::StageInfo stage(key, side, side,
                                            static_cast<Nonogram::StageInfo::SizeType>(side));
            const auto map = Nonogram::NonogramMap::CreateNonogramMapWidthColors(
                mgr->GetNormalLogicColor(stage), side, side);
            for (const auto* groups : {&map.verticalLogicGroups, &map.horizontalLogicGroups}) {
                for (const auto& group : *groups) {
                    if (group.logics.size() > most) {
                        most = group.logics.size();
                        busiest = uniqueKey;
                    }
                }
            }
        }
        return busiest;
    }
};

TEST_P(PlayScreenshotsTest, TheBoardsThePopupsAndTheReveal) {
    // 10 x 10 and 20 x 20 boards with a few marks on them.
    for (int floor : {1, 3}) {
        PlayStage(StageOfFloor(floor));
        const auto cells = Solution();
        const int side = static_cast<int>(cells.size());
        for (int y = side - 1; y >= side - 3; --y) {
            for (int x = 0; x < side; ++x) {
                if (cells[y][x])
                    Drag({x, y}, {x, y});
            }
        }
        Drag({0, 0}, {0, 0});
        Look("board" + std::to_string(side));
        Tap("Play/PauseButton");
        Seconds(0.5);
        if (floor == 1)
            Look("pause");
        Tap("Pause/Panel/CloseButton");
        Seconds(0.5);
        if (floor == 1) {
            Tap("Play/OptionButton");
            Seconds(0.5);
            Look("option");
            BackKey();
            Seconds(0.5);
        }
    }

    // The boards whose clues need the most room.
    for (int floor : {2, 3}) {
        PlayStage(BusiestStageOfFloor(floor));
        Frames();
        Look("board" + std::to_string(Game()->width) + "busiest");
    }

    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(StageOfFloor(0));
    Look("board5");
    const auto cells = Solution();
    for (int y = 0; y < 5 && Showing("Play") && !Showing("Fail"); ++y) {
        for (int x = 0; x < 5 && !Showing("Fail"); ++x) {
            if (!cells[y][x])
                Drag({x, y}, {x, y});
        }
    }
    Seconds(0.5);
    ASSERT_TRUE(Showing("Fail"));
    Look("fail");

    Nonogram::NonogramSetting::LifeMode = false;
    PlayStage(StageOfFloor(0));
    SolveByDrags();
    Seconds(0.5);
    Look("complete0");
    Seconds(1.2);
    Look("complete1");
    // The interstitial of the completion comes at 1.7 s and is closed once it allows.
    Seconds(0.3);
    if (engine::Ads::Showing().has_value()) {
        Shot(Name("interstitial"));
        Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
        Tap("Ads/Overlay/Frame/Close");
        Frames();
    }
    ASSERT_TRUE(Showing("Complete/MenuButton"));
    Look("complete2");

    PlayTutorial();
    ASSERT_TRUE(Showing("HowTo"));
    // The tutorial grows in before its first page is looked at.
    Seconds(0.3);
    for (int page = 0; page < 8; ++page) {
        Seconds(0.3);
        Look("howto" + std::to_string(page));
        Tap("HowTo/Panel/NextButton");
    }
    EXPECT_FALSE(Showing("HowTo"));
}

// The finishing details: a lost life breaking in its place, a popup growing in, the fail popup
// with the house ads off, a solved masterpiece tile named by its place, and the completion
// screen before its buttons grow (nothing of them may show yet).
TEST_P(PlayScreenshotsTest, TheLivesThePopupsOpeningTheTileAndTheAdsOff) {
    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(StageOfFloor(3));
    const auto cells = Solution();
    engine::Vector2Int wrong{-1, -1};
    for (int y = 0; y < static_cast<int>(cells.size()) && wrong.x < 0; ++y) {
        for (int x = 0; x < static_cast<int>(cells[y].size()) && wrong.x < 0; ++x) {
            if (!cells[y][x])
                wrong = {x, y};
        }
    }
    Drag(wrong, wrong);
    Seconds(0.1);
    Look("lifebreaking");
    Seconds(0.6);
    Look("lifelost");
    Tap("Play/PauseButton");
    Seconds(0.2);
    Shot(Name("pauseopening"));
    Seconds(0.5);
    Tap("Pause/Panel/CloseButton");

    engine::PlayerPrefs::SetInt(engine::Ads::ADS_OFF_KEY, 1);
    PlayStage(StageOfFloor(0));
    const auto small = Solution();
    for (int y = 0; y < 5 && !Showing("Fail"); ++y) {
        for (int x = 0; x < 5 && !Showing("Fail"); ++x) {
            if (!small[y][x])
                Drag({x, y}, {x, y});
        }
    }
    ASSERT_TRUE(Showing("Fail"));
    Settle();
    Look("failadsoff");
    Tap("Fail/Panel/LifeButton");
    Frames(3);
    EXPECT_FALSE(Showing("Fail")) << "the lives come without a video";

    Nonogram::NonogramSetting::LifeMode = false;
    NonogramMgr* catalogue = NonogramMgr::Instance();
    BigStageFloor& floor = catalogue->bigNonogramController->bigStageFloors.front();
    catalogue->SetActiveBigStageFloor(&floor);
    Nonogram::BigStageInfo& masterpiece = floor.bigStageInfos.front();
    catalogue->SetActiveBigStageInfo(&masterpiece);
    catalogue->SetActiveStageInfo(masterpiece.stageInfos.front().back());
    catalogue->playBigMap = true;
    catalogue->playHowTo = false;
    host->engine().LoadScene(SceneNames::PLAY);
    Frames(2);
    SolveByDrags();
    Seconds(0.5);
    Look("tile0");
    Seconds(1.7);
    ASSERT_TRUE(Showing("Complete/Name"));
    EXPECT_NE(Find("Complete/Name")->GetComponent<engine::Text>()->text, "");
    Look("tile1");

    // Every house ad once, on the overlay, with the banner back under it.
    engine::PlayerPrefs::SetInt(engine::Ads::ADS_OFF_KEY, 0);
    const engine::IHouseAds* ads = engine::Ads::HouseAds();
    ASSERT_NE(ads, nullptr);
    for (size_t i = 0; i < ads->Count(); ++i) {
        Seconds(engine::Ads::timing().loadSeconds);
        engine::Ads::ShowInterstitial();
        Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
        Shot(Name("houseAd" + std::to_string(i)));
        BackKey();
        EXPECT_FALSE(engine::Ads::Showing().has_value()) << "the back key closes it";
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PlayScreenshotsTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Language::English, Language::Korean),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             const engine::Vector2Int shape = ShapeOf(info.param);
                             return std::string(std::get<0>(info.param) ? "Dark" : "Light") +
                                    (std::get<1>(info.param) == Language::Korean ? "Korean"
                                                                                 : "English") +
                                    "Background" + std::to_string(std::get<2>(info.param)) + "_" +
                                    std::to_string(shape.x) + "x" + std::to_string(shape.y);
                         });

}  // namespace

}  // namespace Quillfen::Palomir::play_test
