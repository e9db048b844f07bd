// The game as a player starts it: the loading scene, the menu, a puzzle, and leaving.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/scenes/SceneNames.h"
#include "nonogram/GameController.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/app/AppFixture.h"

namespace Quillfen::Palomir::testing_app {
namespace {

using Nonogram::GameController;
using Nonogram::NonogramProgressSaveController;
using GameState = GameController::GameState;

class GameRunTest : public AppFixture {
protected:
    // Looked up afresh on every call, because a restart or a scene change replaces the controller.
    // Null when no puzzle scene is loaded.
    GameController* Game() {
        auto games = Engine().FindObjectsOfType<GameController>(true);
        return games.empty() ? nullptr : games.front();
    }
    // Fills the board's lower-left cell with a tap.
    void MarkACell() {
        engine::GameObject* field = Engine().Find("InputField");
        ASSERT_NE(field, nullptr);
        const engine::Rect r = field->transform().WorldRect();
        const float cell = r.width / static_cast<float>(Game()->width);
        // World coordinates grow upwards and pointer coordinates downwards, hence the flip. With a
        // field 250 wide at x 10, y 100, five columns and a screen 480 high, a cell is 50 and the
        // tap lands at x 35, y 355. Half a cell is used for both axes, so cells are taken to be
        // square.
        host->PointerDown(0, r.x + cell / 2, static_cast<float>(host->Size().y) - r.y - cell / 2);
        Frame();
        host->PointerUp(0, r.x + cell / 2, static_cast<float>(host->Size().y) - r.y - cell / 2);
        Frame();
    }
    // Restarts and loads before asking, so the answer reflects what reached the file. It also
    // works after Quit(), since the restart makes a new host; pointers into the old run are
    // invalid afterwards.
    bool ProgressStored(const std::string& uniqueKey) {
        Restart();
        NonogramProgressSaveController::Instance().LoadSaveData();
        return NonogramProgressSaveController::Instance().HasProgress(uniqueKey);
    }
};

TEST_F(GameRunTest, TheLoadingSceneMovesOnToTheMenuWithItsTitleScreen) {
    // A fatal assertion inside a helper returns only from the helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    engine::GameObject* title = Engine().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->parent()->name, "Screens");
    // It slides on to the lobby at once, and is gone once the slide is over.
    Frame(60);
    // The title is deactivated, not destroyed, so the pointer found before the slide is still
    // good.
    EXPECT_FALSE(title->activeInHierarchy());
    ASSERT_NE(Engine().Find("Main"), nullptr);
    // The managers made by the loading scene live on in the persistent scene.
    EXPECT_EQ(NonogramMgr::Instance()->gameObject()->scene(), &Engine().PersistentScene());
}

TEST_F(GameRunTest, TheLoadingSceneGivesEverySoundItsClipWithNoCopyPlaying) {
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    SoundMgr* sound = SoundMgr::Instance();
    ASSERT_NE(sound, nullptr);
    // Points at the manager's own records, so the checks see its live state and the trace names
    // the sound that fails.
    const std::pair<const char*, SoundMgr::Sound*> records[] = {{"bgm", &sound->bgm},
                                                                {"button", &sound->button},
                                                                {"wrong", &sound->wrong},
                                                                {"clear", &sound->clear},
                                                                {"fail", &sound->fail}};
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        EXPECT_NE(record->clip, nullptr);
        EXPECT_EQ(record->simultaneousPlayCount, 0);
    }
}

TEST_F(GameRunTest, QuittingWhileAPuzzleRunsSavesItAsTheListWould) {
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    ASSERT_NO_FATAL_FAILURE(PlayFirstStage());
    // Taken while the run is alive, because Quit() destroys the host and the catalogue with it.
    const std::string key = FirstStageKey();
    ASSERT_NE(Game(), nullptr);
    // Quitting must find the puzzle in play; otherwise a missing save would say nothing about
    // quitting.
    ASSERT_EQ(Game()->gameState, GameState::Play);
    MarkACell();
    Quit();
    EXPECT_TRUE(ProgressStored(key));
}

TEST_F(GameRunTest, PausingWhileAPuzzleRunsSavesIt) {
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    ASSERT_NO_FATAL_FAILURE(PlayFirstStage());
    const std::string key = FirstStageKey();
    MarkACell();
    Engine().Pause(true);
    // Asked of the controller in the same run, with no restart, so this covers the progress it
    // holds after a pause; the quitting test covers what a new run reads back.
    EXPECT_TRUE(NonogramProgressSaveController::Instance().HasProgress(key));
}

TEST_F(GameRunTest, QuittingDuringTheTutorialSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    NonogramMgr* catalogue = NonogramMgr::Instance();
    // Sets up by hand what PlayFirstStage does for an ordinary stage. The flags and the active
    // stage must be in place before the play scene loads.
    catalogue->playHowTo = true;
    catalogue->playBigMap = false;
    catalogue->SetActiveStageInfo(
        Nonogram::StageInfo("howTo", 5, 5, Nonogram::StageInfo::SizeType::Five));
    const std::string key = catalogue->ActiveStageInfo()->uniqueKey;
    Engine().LoadScene(SceneNames::PLAY);
    Frame(3);
    // The tutorial must really be running, or finding no progress afterwards would prove nothing.
    ASSERT_EQ(Game()->gameState, GameState::Play);
    Quit();
    EXPECT_FALSE(ProgressStored(key));
}

TEST_F(GameRunTest, TheKeyAClearsAPuzzleOnlyWithTheDeveloperKeys) {
    for (bool devKeys : {false, true}) {
        SCOPED_TRACE(devKeys ? "--dev-keys" : "default");
        // A new run for each pass, so the cleared or open puzzle and the key setting of one do not
        // carry into the other.
        Restart();
        ASSERT_NO_FATAL_FAILURE(BootToMain(devKeys));
        ASSERT_NO_FATAL_FAILURE(PlayFirstStage());
        PressKey(engine::KeyCode::A);
        // The same key press leaves the state at Play by default and moves it to Clear with the
        // developer keys.
        EXPECT_EQ(Game()->gameState, devKeys ? GameState::Clear : GameState::Play);
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::testing_app
