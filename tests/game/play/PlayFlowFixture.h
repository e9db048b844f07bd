// The play scene on the headless host with the shipped catalogue: the board, the completion
// screen and the play flow's popups, wired as the game wires them, and an empty "Main" scene to
// leave for. Every press goes through the host's input queue, as a finger's would. Sounds are
// recorded, and the ad service answers on the virtual clock.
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

    // Selects the normal stage (and its floor) as the stage selection does and loads "Play".
    void PlayStage(const std::string& uniqueKey);
    // Selects the tutorial as the help button does and loads "Play".
    void PlayTutorial();

    void Frames(int count = 1) { host->Step(count); }
    void Seconds(double seconds) { host->Wait(seconds); }
    // The active object at the path (names joined by "/"), breadth-first over the scenes.
    engine::GameObject* Find(const std::string& path) const;
    // Presses and releases at the centre of the object; fails the test when it is not shown.
    void Tap(const std::string& path);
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

    testing_support::LogCapture log;
    testing_support::TempFolder dataFolder;
    std::shared_ptr<engine::RecordingAudio> audio = std::make_shared<engine::RecordingAudio>();
    std::unique_ptr<engine::HeadlessHost> host;

private:
    void LoadPlay();
    engine::Vector2 ScreenPoint(engine::Vector2 world) const;

    bool savedLifeMode, savedAutoCross, savedMapColor;
};

}  // namespace Quillfen::Palomir::play_test
