// The puzzle scene with the keyboard alone: on the board's screen Tab goes round its buttons
// while the arrows stay with the pad, and every popup and the completion screen answer Tab and
// Return as the menus do; an interstitial's close button takes the focus once it may be pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ui/Button.h"
#include "game/catalogue/NonogramMgr.h"
#include "nonogram/GameController.h"
#include "nonogram/NonogramSetting.h"
#include "tests/game/play/PlayFlowFixture.h"
#include "tests/support/KeyboardWalk.h"

namespace Quillfen::Palomir::play_test {
namespace {

using engine::KeyCode;
using testing_support::KeyboardWalk;
using GameState = Nonogram::GameController::GameState;

class KeyboardPlayTest : public PlayFlowFixture {
protected:
    const std::string& FirstStage() const {
        return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front();
    }
    engine::Button* ButtonAt(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object == nullptr ? nullptr : object->GetComponent<engine::Button>();
    }
    void PressByKeyboard(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(walk.TabTo(button)) << path << " never takes the focus";
        walk.Press(KeyCode::Return);
    }
    // Tab goes round exactly the buttons shown below these objects.
    void ExpectTabRound(std::initializer_list<const char*> roots) {
        walk.ExpectTabRound(roots, [this](const char* path) { return Find(path); });
    }

    KeyboardWalk walk{*host};
};

TEST_F(KeyboardPlayTest, TheBoardsScreenItsPopupsAndTheCompletionAnswerTheKeyboard) {
    PlayStage(FirstStage());
    Settle();
    {
        SCOPED_TRACE("the board's screen");
        ExpectTabRound({"Play"});
        engine::Button* focused = KeyboardWalk::Focused();
        walk.Press(KeyCode::RightArrow);
        walk.Press(KeyCode::DownArrow);
        EXPECT_EQ(KeyboardWalk::Focused(), focused) << "the arrows step the pad's cursor";
    }
    {
        SCOPED_TRACE("the pause popup");
        PressByKeyboard("Play/PauseButton");
        Settle();
        ASSERT_TRUE(Showing("Pause"));
        ExpectTabRound({"Pause"});
        walk.Press(KeyCode::Escape);
        Settle();
        EXPECT_EQ(KeyboardWalk::Focused(), ButtonAt("Play/PauseButton"));
    }
    {
        SCOPED_TRACE("the options over the board");
        PressByKeyboard("Play/OptionButton");
        Settle();
        ASSERT_TRUE(Showing("Option"));
        ExpectTabRound({"Option"});
        walk.Press(KeyCode::Escape);
        Settle();
    }
    {
        SCOPED_TRACE("the completion screen, after the interstitial");
        SolveByDrags();
        Seconds(2.0);
        if (engine::Ads::Showing().has_value()) {
            Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
            ExpectTabRound({"Ads/Overlay"});
            walk.Press(KeyCode::Return);
            Frames(2);
            EXPECT_FALSE(engine::Ads::Showing().has_value()) << "Return closed the advert";
        }
        ASSERT_TRUE(Showing("Complete/MenuButton"));
        ExpectTabRound({"Complete"});
    }
}

TEST_F(KeyboardPlayTest, TheTutorialAndTheFailPopupAnswerTheKeyboard) {
    PlayTutorial();
    Settle();
    ASSERT_TRUE(Showing("HowTo"));
    {
        // The tutorial lays no dimming over the board's screen: its buttons and those of the
        // board's screen that its panel leaves uncovered are in reach.
        const std::set<engine::Button*> round = walk.TabRound();
        const std::set<engine::Button*> tutorial = walk.ButtonsShownUnder({Find("HowTo")});
        const std::set<engine::Button*> both =
            walk.ButtonsShownUnder({Find("HowTo"), Find("Play")});
        EXPECT_TRUE(std::includes(round.begin(), round.end(), tutorial.begin(), tutorial.end()))
            << KeyboardWalk::Names(round);
        EXPECT_TRUE(std::includes(both.begin(), both.end(), round.begin(), round.end()))
            << KeyboardWalk::Names(round);
        EXPECT_TRUE(round.contains(ButtonAt("Play/PauseButton")));
    }
    // Through every page with Return alone, from the focus on its Next button.
    ASSERT_TRUE(walk.TabTo(ButtonAt("HowTo/Panel/NextButton")));
    for (int page = 0; page < 8 && Showing("HowTo"); ++page) {
        walk.Press(KeyCode::Return);
        Seconds(0.3);
    }
    EXPECT_FALSE(Showing("HowTo"));

    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(FirstStage());
    const auto cells = Solution();
    for (int y = 0; y < 5 && Game()->gameState == GameState::Play; ++y) {
        for (int x = 0; x < 5 && Game()->gameState == GameState::Play; ++x) {
            if (!cells[y][x])
                Drag({x, y}, {x, y});
        }
    }
    Settle();
    ASSERT_TRUE(Showing("Fail"));
    ExpectTabRound({"Fail"});
    PressByKeyboard("Fail/Panel/ReplayButton");
    Settle();
    EXPECT_FALSE(Showing("Fail"));
    EXPECT_EQ(Game()->gameState, GameState::Play);
}

}  // namespace
}  // namespace Quillfen::Palomir::play_test
