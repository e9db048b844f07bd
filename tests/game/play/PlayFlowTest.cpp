// The play flow end to end on the game's own scenes: stages chosen from the menu, solving, the
// completion screen and its reveal, pausing and leaving with the board kept and shown as saved,
// restarting, failing and the rewarded lives, the tutorial from the help button, a masterpiece
// tile, and the back key in each of those places.
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/ads/Ads.h"
#include "engine/device/Device.h"
#include "engine/device/Toast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/play/CompleteScreen.h"
#include "game/play/HowToPopup.h"
#include "game/selection/BigStageButton.h"
#include "nonogram/HintController.h"
#include "nonogram/LifeController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/controls/InputController.h"
#include "tests/game/play/PlayFlowFixture.h"

namespace Quillfen::Palomir::play_test {
namespace {

using GameState = Nonogram::GameController::GameState;

class PlayFlow : public PlayFlowFixture {
protected:
    // The tests use this stage as their plain example; it comes from the catalogue, so no key is
    // written into the tests.
    const std::string& FirstStage() const {
        return NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys.front();
    }
    std::optional<std::string> CompleteFile() const {
        // Reads the raw file and not the game's memory, so a test sees what has really reached the
        // disk.
        return engine::Files::ReadAllText(dataFolder.Path() / "complete.json");
    }
    bool FileHasProgress(const std::string& uniqueKey) const {
        auto& store = Nonogram::NonogramProgressSaveController::Instance();
        // Loads again before asking, so the answer comes from the saved data and not from what the
        // running game still holds.
        store.LoadSaveData();
        return store.HasProgress(uniqueKey);
    }
};

TEST_F(PlayFlow, SolvingByDragsRecordsTheStageAndRevealsItsPicture) {
    PlayStage(FirstStage());
    ASSERT_TRUE(Showing("Play"));
    EXPECT_EQ(Game()->gameState, GameState::Play);

    SolveByDrags();
    EXPECT_EQ(Game()->gameState, GameState::Clear);
    // The data folder starts empty, so the list must hold this one key and nothing else.
    EXPECT_EQ(CompleteFile(), "[\"" + FirstStage() + "\"]");
    EXPECT_EQ(OneShots("clear"), 1);
    ASSERT_TRUE(Showing("Complete"));
    EXPECT_EQ(Find("Complete/Name")->GetComponent<engine::Text>()->text,
              Localization::LocalizationMgr::Instance()->GetString(FirstStage()));
}

TEST_F(PlayFlow, TheRevealPaintsTheColourPictureWaveByWaveFromTheBottomLeft) {
    PlayStage(FirstStage());
    SolveByDrags();
    ASSERT_TRUE(Showing("Complete"));
    auto color = NonogramMgr::Instance()->normalNonogramController->GetSprite(FirstStage(), true);
    ASSERT_NE(color, nullptr);
    const auto board = Find("Complete/Frame/ClearMap")->GetComponent<engine::Image>()->sprite;
    ASSERT_NE(board, nullptr);
    const auto& painted = board->GetTexture();
    const auto& picture = color->GetTexture();
    const int size = picture->Width();
    // The board flies into the frame for a second before the first wave.
    Seconds(1.0);
    Frames(2);
    EXPECT_EQ(painted->GetPixel32(0, 0), picture->GetPixel32(0, 0));
    // The coloured pixel farthest from the bottom left is among the last a wave reaches.
    int farX = 0;
    int farY = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (picture->GetPixel32(x, y).a > 0 && x + y > farX + farY) {
                farX = x;
                farY = y;
            }
        }
    }
    ASSERT_GT(farX + farY, 2);
    EXPECT_NE(painted->GetPixel32(farX, farY), picture->GetPixel32(farX, farY))
        << "the far corner is reached last";
    Seconds(CompleteScreen::WaveDelay(size) * (2 * size) + 0.1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            EXPECT_EQ(painted->GetPixel32(x, y), picture->GetPixel32(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(Showing("Play"));
    ASSERT_TRUE(Showing("Complete/NextButton"));
    EXPECT_TRUE(Showing("Complete/MenuButton"));
    // The name reads between the picture and the buttons, covered by neither.
    const engine::Rect name = Find("Complete/Name")->transform().WorldRect();
    for (const char* other : {"Complete/Frame", "Complete/NextButton"}) {
        SCOPED_TRACE(other);
        const engine::Rect rect = Find(other)->transform().WorldRect();
        EXPECT_TRUE(name.y >= rect.y + rect.height || name.y + name.height <= rect.y);
    }
}

TEST_F(PlayFlow, NextOnTheCompletionScreenPlaysTheFloorsNextUnsolvedStage) {
    const auto& keys = NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys;
    // Keeps keys[1] below within the list.
    ASSERT_GE(keys.size(), 2u);
    PlayStage(FirstStage());
    SolveByDrags();
    // The two waits close in on the moment of the ad: nothing at 1.6 s, and the interstitial at
    // 1.8 s.
    Seconds(1.6);
    EXPECT_FALSE(engine::Ads::Showing().has_value());
    Seconds(0.2);
    // The paced interstitial comes at 1.7 s, over the buttons, until the player closes it.
    EXPECT_EQ(engine::Ads::Showing(), engine::Ads::Format::Interstitial);
    // Lets the ad run its time before it is closed. It has to go first, because Tap fails on a
    // button that something covers.
    Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
    Tap("Ads/Overlay/Frame/Close");
    Frames();
    Tap("Complete/NextButton");
    Frames(2);
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_EQ(NonogramMgr::Instance()->ActiveStageInfo()->uniqueKey, keys[1]);
}

TEST_F(PlayFlow, ListFromThePauseKeepsTheBoardAndTheNextVisitResumesIt) {
    PlayStage(FirstStage());
    Drag({0, 0}, {0, 0});
    const auto board = Game()->logicChecker->GetCellStates();
    Tap("Play/PauseButton");
    ASSERT_TRUE(Showing("Pause"));
    Settle();
    Tap("Pause/Panel/ListButton");
    Frames();
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_TRUE(FileHasProgress(FirstStage()));

    PlayStage(FirstStage());
    EXPECT_EQ(Game()->logicChecker->GetCellStates(), board);
}

TEST_F(PlayFlow, ReplayFromThePauseDiscardsTheBoard) {
    PlayStage(FirstStage());
    Drag({0, 0}, {0, 0});
    Tap("Play/PauseButton");
    Settle();
    Tap("Pause/Panel/ReplayButton");
    Frames(2);
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_FALSE(FileHasProgress(FirstStage()));
    for (const auto& row : Game()->logicChecker->GetCellStates()) {
        for (Nonogram::CellState cell : row)
            EXPECT_NE(cell, Nonogram::CellState::Color);
    }
}

TEST_F(PlayFlow, LosingTheLastLifeOpensTheFailPopupAndARewardBringsTwoLivesBack) {
    // Must come before PlayStage, because the fixture starts in free mode, where wrong fills would
    // not end the game.
    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(FirstStage());
    const auto cells = Solution();
    // Every wrong fill costs a life; a 5 x 5 stage starts with two.
    int lost = 0;
    // Both loops check the state, so dragging stops at the fill that loses the last life and lost
    // counts exactly the fills that were needed.
    for (int y = 0; y < static_cast<int>(cells.size()) && Game()->gameState == GameState::Play;
         ++y) {
        for (int x = 0; x < static_cast<int>(cells[y].size()); ++x) {
            if (!cells[y][x] && Game()->gameState == GameState::Play) {
                Drag({x, y}, {x, y});
                ++lost;
            }
        }
    }
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(Game()->gameState, GameState::Fail);
    EXPECT_EQ(OneShots("fail"), 1);
    ASSERT_TRUE(Showing("Fail"));

    BackKey();
    EXPECT_TRUE(Showing("Fail")) << "the back key cannot dismiss the fail popup";

    Tap("Fail/Panel/LifeButton");
    Frames();
    // The reward is earned by letting the video run its full time.
    // ARewardedVideoClosedEarlyLeavesTheFailPopupOpen closes it at once and gets nothing.
    Seconds(engine::Ads::timing().rewardedSeconds + 0.1);
    Tap("Ads/Overlay/Frame/Close");
    Frames(2);
    EXPECT_FALSE(Showing("Fail"));
    EXPECT_EQ(Game()->gameState, GameState::Play);
    EXPECT_EQ(Game()->lifeController->LifeCount(), 2);
    EXPECT_TRUE(FileHasProgress(FirstStage()));
}

TEST_F(PlayFlow, TheBackKeyPausesResumesAndDoesNothingOnTheCompletionScreen) {
    PlayStage(FirstStage());
    // A baseline, so the test counts just the sounds of its own key presses.
    const int buttons = OneShots("button");
    BackKey();
    EXPECT_TRUE(Showing("Pause"));
    BackKey();
    EXPECT_FALSE(Showing("Pause"));
    EXPECT_EQ(Game()->gameState, GameState::Play);
    EXPECT_EQ(OneShots("button"), buttons + 2) << "opening and closing each play the button sound";
    BackKey();
    EXPECT_TRUE(Showing("Pause"));
    BackKey();

    // Solving after two pauses also shows that the board takes input again once the popup is
    // closed.
    SolveByDrags();
    ASSERT_TRUE(Showing("Complete"));
    BackKey();
    EXPECT_FALSE(Showing("Pause"));
    EXPECT_EQ(SceneName(), "Play");
}

// One cell short of the picture, a hint is kept rather than give the last cell away, and the
// notice says so: it must not tell a player who holds a hint that none are left.
TEST_F(PlayFlow, AHintKeptForTheLastCellSaysWhy) {
    PlayStage(FirstStage());
    const auto cells = Solution();
    engine::Vector2Int last{-1, -1};
    for (int y = 0; y < static_cast<int>(cells.size()); ++y) {
        for (int x = 0; x < static_cast<int>(cells[y].size()); ++x) {
            if (!cells[y][x])
                continue;
            if (last.x >= 0)
                Drag(last, last);
            last = {x, y};
        }
    }
    ASSERT_EQ(Game()->gameState, GameState::Play);
    Tap("Play/PadButtons/HintPanel/HintButton");
    Frames(2);
    EXPECT_EQ(Game()->hintController->RemainingHint(), 1);
    EXPECT_EQ(Game()->logicChecker->GetCellState(last.x, last.y), Nonogram::CellState::None);
    const engine::Toast* toast = engine::Device::CurrentToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text, "The last cell is yours to find: hints never give it away.");
}

// The floor's last unsolved stage: only Menu is offered, and it stands where Next would, right
// under the name, with no empty band above it.
TEST_F(PlayFlow, TheLastStageOfAFloorOffersMenuAloneInNextsPlace) {
    const auto& keys = NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        NonogramMgr::Instance()->SetCompleteStage(keys[i]);
    PlayStage(keys.back());
    SolveByDrags();
    ASSERT_TRUE(Showing("Complete"));
    Seconds(2.1);
    EXPECT_FALSE(Showing("Complete/NextButton"));
    ASSERT_TRUE(Showing("Complete/MenuButton"));
    auto screens = host->engine().FindObjectsOfType<CompleteScreen>();
    ASSERT_EQ(screens.size(), 1u);
    const engine::Rect next = screens[0]->nextButton->transform().WorldRect();
    const engine::Rect menu = Find("Complete/MenuButton")->transform().WorldRect();
    EXPECT_FLOAT_EQ(menu.y, next.y);
    EXPECT_FLOAT_EQ(menu.x, next.x);
}

// A player who does what each page says, with the pad's O and X buttons and the board, sees
// every page turn exactly when its instruction is done, and never before.
TEST_F(PlayFlow, TheTutorialTurnsEachPageWhenItsInstructionIsDoneAndGivesTheSettingsBack) {
    Nonogram::NonogramSetting::LifeMode = true;
    Settle();
    Tap("MenuButtons/HelpButton");
    Frames(2);
    ASSERT_EQ(SceneName(), "Play");
    ASSERT_TRUE(Showing("HowTo"));
    // The panel opens with its animation.
    Settle();
    EXPECT_FALSE(Nonogram::NonogramSetting::LifeMode);
    EXPECT_FALSE(Nonogram::NonogramSetting::AutoCross);
    auto page = [&](int i) { return Showing("HowTo/Panel/Page" + std::to_string(i)); };
    auto cell = [&](int x, int y) { return Game()->logicChecker->GetCellStates()[y][x]; };
    using Nonogram::CellState;
    EXPECT_TRUE(page(0));
    // "Touch the board or press Next to go on": the touch turns the page and marks nothing.
    Drag({1, 0}, {1, 0});
    EXPECT_TRUE(page(1));
    EXPECT_EQ(cell(1, 0), CellState::None);
    Drag({3, 3}, {3, 3});
    EXPECT_TRUE(page(2));
    EXPECT_EQ(cell(3, 3), CellState::None);
    // "Choose O and touch the second row from the top to go on."
    Tap("Play/PadButtons/O");
    Drag({2, 3}, {2, 3});
    ASSERT_TRUE(page(3));
    EXPECT_EQ(cell(2, 3), CellState::Color);
    // "Fill the whole row"; the rows around it are masked.
    Drag({1, 4}, {3, 4});
    EXPECT_EQ(cell(2, 4), CellState::None) << "the masked rows take no marks";
    EXPECT_TRUE(page(3));
    Drag({0, 3}, {4, 3});
    ASSERT_TRUE(page(4));
    // Column 1 is 3 1: three from the top, a gap, the last cell.
    Drag({1, 4}, {1, 2});
    EXPECT_TRUE(page(4));
    Drag({1, 0}, {1, 0});
    ASSERT_TRUE(page(5));
    Drag({3, 2}, {3, 4});
    Drag({3, 0}, {3, 0});
    ASSERT_TRUE(page(6));
    // "Choose X and mark them, then choose O and fill the middle cell."
    Tap("Play/PadButtons/X");
    Drag({0, 2}, {0, 2});
    Drag({4, 2}, {4, 2});
    EXPECT_TRUE(page(6)) << "crossing the ends does not place the 3";
    EXPECT_EQ(cell(0, 2), CellState::Cross);
    EXPECT_EQ(cell(4, 2), CellState::Cross);
    Tap("Play/PadButtons/O");
    Drag({2, 2}, {2, 2});
    ASSERT_TRUE(page(7));
    EXPECT_EQ(Find("HowTo/Panel/NextButton/Label")->GetComponent<engine::Text>()->text,
              Localization::LocalizationMgr::Instance()->GetString("howTo.done"));
    // "Complete the remaining lines": column 2 is a 5, and it finishes the goblet.
    Drag({2, 0}, {2, 4});
    EXPECT_FALSE(Showing("HowTo")) << "the last page closes the tutorial";
    EXPECT_TRUE(Nonogram::NonogramSetting::LifeMode);
    EXPECT_TRUE(Nonogram::NonogramSetting::AutoCross);
    EXPECT_TRUE(Showing("Complete"));
    EXPECT_EQ(Find("Complete/Name")->GetComponent<engine::Text>()->text, "");
    Seconds(2.1);
    EXPECT_FALSE(Showing("Complete/NextButton")) << "the tutorial never offers Next";
}

TEST_F(PlayFlow, SkipLeavesTheTutorialAndTheBackKeyClosesItKeepingTheBoard) {
    PlayTutorial();
    Settle();
    Tap("HowTo/Panel/SkipButton");
    Frames();
    EXPECT_EQ(SceneName(), "Main");

    PlayTutorial();
    BackKey();
    EXPECT_FALSE(Showing("HowTo"));
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_EQ(Game()->gameState, GameState::Play);
}

// The tutorial is played in free mode, and the play screen says so; closed before the picture is
// done, the board takes the player's life mode, as when the options switch it on: a fill that is
// wrong shows as wrong and costs its life, and the board can still be finished.
TEST_F(PlayFlow, TheTutorialShowsFreeModeAndTheBoardTakesLifeModeWhenItCloses) {
    Nonogram::NonogramSetting::LifeMode = true;
    PlayTutorial();
    Settle();
    EXPECT_FALSE(Showing("Play/LifePanel")) << "no lives to lose in the tutorial";
    EXPECT_TRUE(Showing("Play/PadButtons/UndoPanel/Undo"));
    // The last page leaves the whole board free; the top row is .###.
    for (int page = 1; page < Tumblewick::HowToPopup::PAGE_COUNT; ++page)
        Tap("HowTo/Panel/NextButton");
    Frames();
    Drag({0, 4}, {0, 4});
    const auto cell = [&](int x, int y) { return Game()->logicChecker->GetCellStates()[y][x]; };
    EXPECT_EQ(cell(0, 4), Nonogram::CellState::Color);

    BackKey();
    ASSERT_FALSE(Showing("HowTo"));
    EXPECT_TRUE(Nonogram::NonogramSetting::LifeMode);
    EXPECT_TRUE(Showing("Play/LifePanel"));
    EXPECT_FALSE(Showing("Play/PadButtons/UndoPanel/Undo"));
    EXPECT_EQ(cell(0, 4), Nonogram::CellState::Wrong);
    EXPECT_EQ(Game()->lifeController->LifeCount(), 1);
    EXPECT_EQ(Game()->gameState, GameState::Play);
    SolveByDrags();
    EXPECT_TRUE(Showing("Complete")) << "the wrong fill does not keep the picture from finishing";
}

TEST_F(PlayFlow, AStageLeftFromThePauseShowsSavedInItsListAndResumesWhereItWasLeft) {
    OpenFloor(1);
    const std::string& key = NonogramMgr::Instance()->firstFloorStageInfo.stageInfosUniqueKeys[0];
    Tap(StagePath(0, 0));
    Frames(2);
    ASSERT_EQ(SceneName(), "Play");
    ASSERT_EQ(NonogramMgr::Instance()->ActiveStageInfo()->uniqueKey, key);
    const auto cells = Solution();
    Drag({0, 0}, {4, 0});
    Drag({0, 2}, {0, 4});
    const auto board = Game()->logicChecker->GetCellStates();
    EXPECT_NE(board,
              decltype(board)(board.size(), std::vector(board.size(), Nonogram::CellState::None)));

    Tap("Play/PauseButton");
    Settle();
    Tap("Pause/Panel/ListButton");
    Frames(2);
    ASSERT_EQ(SceneName(), "Main");
    EXPECT_TRUE(FileHasProgress(key));
    Settle();
    ASSERT_TRUE(Showing("NormalStageSelect")) << "the menu reopens the floor";
    ASSERT_TRUE(Showing(StagePath(0, 0) + "/Label"));
    EXPECT_EQ(Find(StagePath(0, 0) + "/Label")->GetComponent<engine::Text>()->text,
              Localization::LocalizationMgr::Instance()->GetString("saved"));

    // The interstitial asked for on the way out may cover the list until it is closed.
    if (engine::Ads::Showing().has_value()) {
        Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
        Tap("Ads/Overlay/Frame/Close");
        Frames();
    }
    Tap(StagePath(0, 0));
    Frames(2);
    ASSERT_EQ(SceneName(), "Play");
    EXPECT_EQ(Game()->logicChecker->GetCellStates(), board);
    EXPECT_EQ(cells, Solution());
}

TEST_F(PlayFlow, ARewardedVideoClosedEarlyLeavesTheFailPopupOpen) {
    Nonogram::NonogramSetting::LifeMode = true;
    PlayStage(FirstStage());
    const auto cells = Solution();
    // Runs over the 5 x 5 cells of the first stage and stops as soon as the lives are used up.
    for (int y = 0; y < 5 && Game()->gameState == GameState::Play; ++y) {
        for (int x = 0; x < 5 && Game()->gameState == GameState::Play; ++x) {
            if (!cells[y][x])
                Drag({x, y}, {x, y});
        }
    }
    ASSERT_TRUE(Showing("Fail"));
    Tap("Fail/Panel/LifeButton");
    Frames();
    ASSERT_EQ(engine::Ads::Showing(), engine::Ads::Format::Rewarded);
    // Closed right after it appears, well before rewardedSeconds, so no reward is due.
    Tap("Ads/Overlay/Frame/Close");
    Frames(2);
    EXPECT_FALSE(engine::Ads::Showing().has_value());
    EXPECT_TRUE(Showing("Fail"));
    EXPECT_EQ(Game()->gameState, GameState::Fail);

    // Replay from the fail popup starts the stage afresh with no board kept.
    Tap("Fail/Panel/ReplayButton");
    Frames(2);
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_EQ(Game()->gameState, GameState::Play);
    EXPECT_FALSE(FileHasProgress(FirstStage()));
}

TEST_F(PlayFlow, TheLifeButtonOffersAVideoOnlyWhileTheAdsAreOn) {
    Nonogram::NonogramSetting::LifeMode = true;
    const struct {
        bool adsOff;
        const char* caption;
    } cases[] = {{false, "Watch an Ad for 2 Lives"}, {true, "Get 2 More Lives"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        engine::PlayerPrefs::SetInt(engine::Ads::ADS_OFF_KEY, c.adsOff ? 1 : 0);
        PlayStage(FirstStage());
        const auto cells = Solution();
        for (int y = 0; y < 5 && Game()->gameState == GameState::Play; ++y) {
            for (int x = 0; x < 5 && Game()->gameState == GameState::Play; ++x) {
                if (!cells[y][x])
                    Drag({x, y}, {x, y});
            }
        }
        ASSERT_TRUE(Showing("Fail"));
        Settle();
        EXPECT_EQ(Find("Fail/Panel/LifeButton/Label")->GetComponent<engine::Text>()->text,
                  c.caption);
    }
    // Without ads the lives come at once, with no video.
    Tap("Fail/Panel/LifeButton");
    Frames(3);
    EXPECT_FALSE(engine::Ads::Showing().has_value());
    EXPECT_FALSE(Showing("Fail"));
    EXPECT_EQ(Game()->lifeController->LifeCount(), 2);
}

TEST_F(PlayFlow, TheBackKeyClosesTheOptionsFirstAndThenPauses) {
    PlayStage(FirstStage());
    Tap("Play/OptionButton");
    ASSERT_TRUE(Showing("Option"));
    BackKey();
    EXPECT_FALSE(Showing("Option"));
    EXPECT_FALSE(Showing("Pause")) << "one back key closes only the popup on top";
    EXPECT_EQ(Game()->gameState, GameState::Play);
    BackKey();
    EXPECT_TRUE(Showing("Pause"));
    Settle();
    Tap("Pause/Panel/CloseButton");
    EXPECT_FALSE(Showing("Pause"));
    EXPECT_EQ(Game()->gameState, GameState::Play);
}

TEST_F(PlayFlow, AMasterpieceTileIsPlayedWithoutAColourRevealAndOffersTheNextTile) {
    Settle();
    Tap("Main/MasterPieceHallButton");
    Settle();
    Tap("MasterpieceLogicHall/Big1HallButton");
    Settle();
    engine::GameObject* tile = nullptr;
    for (auto* button : host->engine().FindObjectsOfType<BigStageButton>()) {
        if (button->stageInfo.uniqueKey == "5_garden_0_0")
            tile = button->gameObject();
    }
    ASSERT_NE(tile, nullptr);
    Tap(tile);
    Frames(2);
    ASSERT_EQ(SceneName(), "Play");
    EXPECT_TRUE(NonogramMgr::Instance()->playBigMap);

    SolveByDrags();
    ASSERT_TRUE(Showing("Complete"));
    EXPECT_TRUE(NonogramMgr::Instance()->IsCompleteStage("5_garden_0_0"));
    EXPECT_NE(CompleteFile()->find("5_garden_0_0"), std::string::npos);
    // Named by its masterpiece and its place there: the first of garden's four tiles.
    EXPECT_EQ(Find("Complete/Name")->GetComponent<engine::Text>()->text, "Garden · Tile 1 of 4");
    const auto& painted =
        Find("Complete/Frame/ClearMap")->GetComponent<engine::Image>()->sprite->GetTexture();
    const auto before = painted->GetPixels();
    Seconds(2.1);
    EXPECT_EQ(painted->GetPixels(), before) << "a tile keeps its black-and-white picture";
    ASSERT_TRUE(Showing("Complete/NextButton"));
    if (engine::Ads::Showing().has_value()) {
        Seconds(engine::Ads::timing().interstitialSeconds + 0.1);
        Tap("Ads/Overlay/Frame/Close");
        Frames();
    }
    Tap("Complete/NextButton");
    Frames(2);
    EXPECT_EQ(SceneName(), "Play");
    EXPECT_NE(NonogramMgr::Instance()->ActiveStageInfo()->uniqueKey, "5_garden_0_0");
    EXPECT_FALSE(NonogramMgr::Instance()->IsCompleteStage(
        NonogramMgr::Instance()->ActiveStageInfo()->uniqueKey));
}

}  // namespace
}  // namespace Quillfen::Palomir::play_test
