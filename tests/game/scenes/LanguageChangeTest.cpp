// A change of language reaches every text on the screen at once, wherever the player is: each
// place, reached in English and then switched to Korean (as the options' Language row or the
// key 2 do), reads exactly as it does when it is reached in Korean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/selection/BigStageButton.h"
#include "nonogram/GameController.h"
#include "nonogram/NonogramSetting.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {

namespace {

using engine::GameObject;
using Language = Localization::LocalizationMgr::Language;

// Declared ahead because Place's function takes the fixture by reference, while the fixture is
// itself parameterised on Place.
class LanguageChange;

// One case of the test. `reach` starts in the freshly restarted, settled lobby and may leave its
// last tap unsettled, since TextsAfterReaching settles after it. `name` becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Place {
    std::string name;
    std::function<void(LanguageChange&)> reach;
};

// Climbs from the object to its root, putting each parent's name in front: C under B under the
// root A gives "A/B/C". The object must not be null.
std::string PathOf(const GameObject* object) {
    std::string path = object->name;
    for (const GameObject* up = object->parent(); up != nullptr; up = up->parent())
        path = up->name + "/" + path;
    return path;
}

// The using-declarations make the fixture's helpers public here, so that the lambdas in PLACES,
// which are not members, can call them.
class LanguageChange : public PlayFlowFixture, public ::testing::WithParamInterface<Place> {
public:
    using PlayFlowFixture::BackKey;
    using PlayFlowFixture::Frames;
    using PlayFlowFixture::OpenFloor;
    using PlayFlowFixture::PlayStage;
    using PlayFlowFixture::PlayTutorial;
    using PlayFlowFixture::Seconds;
    using PlayFlowFixture::Settle;
    using PlayFlowFixture::SolveByDrags;
    using PlayFlowFixture::StagePath;
    using PlayFlowFixture::Tap;

    const std::string& FirstStage() const {
        return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front();
    }
    // SolveOneAndLeaveOne has already started this stage, so the places that play it open one with
    // a board left in it.
    const std::string& SecondStage() const {
        return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.at(1);
    }
    // Untouched, so it is played in life mode.
    const std::string& ThirdStage() const {
        return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.at(2);
    }

    // Every text shown, in hierarchy order, as "path: text". The ads and the toast keep their own
    // texts, and a notice may come and go between two runs.
    std::vector<std::string> Texts() {
        std::vector<std::string> shown;
        for (engine::Text* text : host->engine().FindObjectsOfType<engine::Text>()) {
            const std::string path = PathOf(text->gameObject());
            // rfind with position 0 matches only at the start of the path: "Ads/Overlay" is
            // skipped, while an "Ads" further down another root's path is kept.
            if (path.rfind("Ads", 0) == 0 || path.rfind("Toast", 0) == 0)
                continue;
            // With the path in the entry, the right words on the wrong object still count as a
            // difference, and a failure names the object.
            shown.push_back(path + ": " + text->text);
        }
        return shown;
    }

    // An interstitial asked for on the way out of a puzzle covers what comes next until closed.
    void CloseAd() {
        // Callers need not know whether an ad came up; with none showing this does nothing.
        if (!engine::Ads::Showing().has_value())
            return;
        // The close button works only after the interstitial's set time, so the tap waits a tenth
        // of a second past it.
        Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
        Tap("Ads/Overlay/Frame/Close");
        Frames();
    }
    void OpenMasterpieceFloor() {
        Settle();
        Tap("Main/MasterPieceHallButton");
        Settle();
        Tap("MasterpieceLogicHall/Big1HallButton");
        Settle();
    }
    // Finds the tile by its key instead of a path, and returns straight after the tap so that the
    // loop does not go on to use the collected buttons once frames have run.
    void PlayFirstTile() {
        OpenMasterpieceFloor();
        for (auto* button : host->engine().FindObjectsOfType<BigStageButton>()) {
            if (button->stageInfo.uniqueKey == "5_garden_0_0") {
                Tap(button->gameObject());
                Frames(2);
                return;
            }
        }
        ADD_FAILURE() << "no button for the first tile of garden";
    }
    void LoseEveryLife() {
        // Set before the stage is opened, so that the puzzle starts with lives to lose.
        Nonogram::NonogramSetting::LifeMode = true;
        PlayStage(ThirdStage());
        const auto cells = Solution();
        for (int y = 0; y < static_cast<int>(cells.size()); ++y) {
            for (int x = 0; x < static_cast<int>(cells[y].size()); ++x) {
                // Marks single cells the solution leaves empty, each a mistake. The state is
                // checked before every drag because the lives run out before the cells do, and
                // later drags would land on the fail popup.
                if (!cells[y][x] && Game()->gameState == Nonogram::GameController::GameState::Play)
                    Drag({x, y}, {x, y});
            }
        }
        Settle();
    }

    // The first stage of the first floor solved and the second one left with a board, so the
    // list shows a picture with its name and a "Saved" stage.
    void SolveOneAndLeaveOne() {
        PlayStage(FirstStage());
        SolveByDrags();
        PlayStage(SecondStage());
        // One mark gives the second stage a board to save before it is left through the pause
        // popup.
        Drag({0, 0}, {0, 0});
        Tap("Play/PauseButton");
        Settle();
        Tap("Pause/Panel/ListButton");
        Frames(2);
        CloseAd();
    }

    // The language changes before the restart, so the scenes are built in it from the start
    // instead of being switched while shown.
    std::vector<std::string> TextsAfterReaching(Language language) {
        Localization::LocalizationMgr::Instance()->ChangeLanguage(language);
        Restart();
        Settle();
        GetParam().reach(*this);
        Settle();
        return Texts();
    }
};

TEST_P(LanguageChange, ReachesEveryTextOnTheScreenAtOnce) {
    // Runs before either visit, so the Korean and the English one both find the solved and the
    // saved stage.
    SolveOneAndLeaveOne();
    const std::vector<std::string> korean = TextsAfterReaching(Language::Korean);
    // Called only to bring the game to the place in English; the texts it returns are not needed.
    TextsAfterReaching(Language::English);
    Localization::LocalizationMgr::Instance()->ChangeLanguage(Language::Korean);
    // Frames instead of Settle: a text that caught up only later would still be in English here
    // and fail the comparison.
    Frames();
    const std::vector<std::string> switched = Texts();

    // Stops the test on a different count, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(switched.size(), korean.size()) << "the same place shows other texts";
    for (size_t i = 0; i < korean.size(); ++i)
        EXPECT_EQ(switched[i], korean[i]);
}

const Place PLACES[] = {
    {"Lobby", [](LanguageChange&) {}},
    {"NormalHall", [](LanguageChange& t) { t.Tap("Main/NormalLogicHallButton"); }},
    {"FloorList", [](LanguageChange& t) { t.OpenFloor(1); }},
    {"MapView",
     [](LanguageChange& t) {
         t.OpenFloor(1);
         t.Tap(LanguageChange::StagePath(0, 0));
     }},
    {"MasterpieceFloor", [](LanguageChange& t) { t.OpenMasterpieceFloor(); }},
    {"MasterpieceList",
     [](LanguageChange& t) {
         t.OpenMasterpieceFloor();
         t.Tap("BigStageSelect/MapsButton");
     }},
    {"EveryMasterpiece",
     [](LanguageChange& t) {
         t.Tap("Main/MasterPieceHallButton");
         t.Settle();
         t.Tap("MasterpieceLogicHall/LookAllButton");
     }},
    {"Backgrounds",
     [](LanguageChange& t) {
         t.OpenFloor(1);
         t.Tap("MenuButtons/BackgroundButton");
     }},
    {"Exit", [](LanguageChange& t) { t.BackKey(); }},
    {"Options", [](LanguageChange& t) { t.Tap("MenuButtons/OptionButton"); }},
    {"Board", [](LanguageChange& t) { t.PlayStage(t.SecondStage()); }},
    {"Pause",
     [](LanguageChange& t) {
         t.PlayStage(t.SecondStage());
         t.Tap("Play/PauseButton");
     }},
    {"PlayOptions",
     [](LanguageChange& t) {
         t.PlayStage(t.SecondStage());
         t.Tap("Play/OptionButton");
     }},
    {"Fail", [](LanguageChange& t) { t.LoseEveryLife(); }},
    {"TutorialFirstPage", [](LanguageChange& t) { t.PlayTutorial(); }},
    {"TutorialLastPage",
     [](LanguageChange& t) {
         t.PlayTutorial();
         t.Settle();
         // Seven taps, for pages 1 to 7, lead from the first page to the eighth.
         for (int page = 1; page < 8; ++page) {
             t.Tap("HowTo/Panel/NextButton");
             t.Frames();
         }
     }},
    {"Completion",
     [](LanguageChange& t) {
         // The completion's interstitial comes 1.7 s after solving, so the wait is 2.5 s: called
         // sooner, CloseAd would find nothing showing and the ad would then cover the completion
         // screen.
         t.PlayStage(t.FirstStage());
         t.SolveByDrags();
         t.Seconds(2.5);
         t.CloseAd();
     }},
    {"TileCompletion",
     [](LanguageChange& t) {
         t.PlayFirstTile();
         t.SolveByDrags();
         t.Seconds(2.5);
         t.CloseAd();
     }},
};

// Names each case after its place, as in
// Places/LanguageChange.ReachesEveryTextOnTheScreenAtOnce/Lobby, so one place can be run alone
// with a filter.
INSTANTIATE_TEST_SUITE_P(Places, LanguageChange, ::testing::ValuesIn(PLACES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Quillfen::Palomir::play_test
