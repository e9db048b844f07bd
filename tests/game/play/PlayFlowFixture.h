// The game on the headless host with the shipped catalogue, booted from the loading scene as a run
// starts, so "Main" and "Play" are the real scenes with the banner at the bottom. A test reaches a
// stage the way a player does (hall, floor and stage buttons, the help button) or, where only the
// play flow matters, by setting the catalogue's selection and loading "Play". Every press goes
// through the host's input queue, as a finger's would. Sounds are recorded, and the ad service
// answers on the virtual clock. The data folder outlives Restart.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "nonogram/GameController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::play_test {

class PlayFlowFixture : public ::testing::Test {
protected:
    PlayFlowFixture();
    ~PlayFlowFixture() override;

    // Ends the run (stores and preferences saved) and boots the next on the same data folder at
    // `size`, with free mode and auto-cross as at the start.
    void Restart();

    // Selects the normal stage (and its floor) as the stage selection does and loads "Play".
    void PlayStage(const std::string& uniqueKey);
    // Selects the tutorial as the help button does and loads "Play".
    void PlayTutorial();
    // From the lobby through the normal hall to the floor's stage list; `floor` counts from 1.
    void OpenFloor(int floor);
    // "NormalStageSelect/Pages/Content/PageP/StageButtonB".
    static std::string StagePath(int page, int button);

    void Frames(int count = 1) { host->Step(count); }
    void Seconds(double seconds) { host->Wait(seconds); }
    // Long enough for a slide of the menu or a popup's opening to end.
    void Settle() { Seconds(1.0); }
    // The active object at the path (names joined by "/"), breadth-first over the scenes.
    engine::GameObject* Find(const std::string& path) const;
    // Presses and releases at the centre of the object; fails the test when it is not shown or
    // something else (the banner, an overlay) lies on top of it.
    void Tap(const std::string& path);
    void Tap(engine::GameObject* object);
    void BackKey();
    // A finger drag along cells of the board (x from the left, y from the bottom).
    void Drag(engine::Vector2Int from, engine::Vector2Int to);
    // Fills every picture cell of the board, one drag per run of each row.
    void SolveByDrags();
    // Picture cells, [y][x].
    std::vector<std::vector<bool>> Solution() const;

    // The scene's game controller; null outside "Play".
    Nonogram::GameController* Game() const;
    bool Showing(const std::string& path) const { return Find(path) != nullptr; }
    int OneShots(const std::string& clipName) const;
    std::string SceneName() const;
    // Writes a screenshot into $PALOMIR_SHOTS when it is set.
    void Shot(const std::string& name) const;

    testing_support::LogCapture log;
    testing_support::TempFolder dataFolder;
    std::shared_ptr<engine::RecordingAudio> audio;
    std::unique_ptr<engine::HeadlessHost> host;
    engine::Vector2Int size{576, 1024};

private:
    void Start();
    void Stop();
    void LoadPlay();
    engine::Vector2 ScreenPoint(engine::Vector2 world) const;
};

}  // namespace Quillfen::Palomir::play_test
