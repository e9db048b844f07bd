// The play screen for scene-level tests and benchmarks: the game's own board (Nonogram::PlayBoard:
// input field, picture, grid, crosses, the touch highlight and label, the pad cursor, the clue
// views, the life, hint and undo panels and the pad with its direction and O/X buttons), wired to
// a GameController that plays a stage given as a picture. It runs on the headless host, frame by
// frame, and every press goes through the engine's input queue and event system, as a finger would.
//
// Pictures and boards are drawn top row first ('#' a picture cell or a fill, 'x' a cross, '!' a
// wrong mark, '.' empty), as in the rule tests.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Texture.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "nonogram/GameController.h"
#include "nonogram/IPlayController.h"
#include "nonogram/IStageCatalogue.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "nonogram/PlayBoard.h"
#include "nonogram/controls/PadControllState.h"
#include "tests/nonogram/PuzzleCoreFixture.h"
#include "tests/support/TempFolder.h"

namespace play_test {

namespace Nonogram = Quillfen::Nonogram;
using Nonogram::CellState;
using Nonogram::GameController;
using nonogram_test::Rows;
using GameState = GameController::GameState;
using MarkType = GameController::MarkType;
using PadDir = Nonogram::PadControllState::PadDir;

// A picture drawn as text: '#' opaque, anything else transparent.
std::shared_ptr<engine::Texture> MakePicture(const Rows& picture);

// The catalogue as the play screen sees it: one normal stage whose picture the test gives, and a
// record of what the puzzle reports as completed.
class FakeCatalogue : public Nonogram::IStageCatalogue {
public:
    FakeCatalogue(std::shared_ptr<engine::Texture> picture, std::string key);
    ~FakeCatalogue() override;

    const Nonogram::StageInfo& ActiveStageInfo() const override { return stage; }
    bool PlayHowTo() const override { return false; }
    bool PlayBigMap() const override { return false; }
    const Nonogram::BigStageInfo& ActiveBigStageInfo() const override { return bigStage; }
    const engine::Texture& HowToTexture() const override { return *picture; }
    std::vector<engine::Color> GetNormalLogicColor(const Nonogram::StageInfo&) override {
        return picture->GetPixels();
    }
    void SetCompleteStage(const std::string& uniqueKey) override { completed.push_back(uniqueKey); }
    void SaveCompleteData() override { ++completeWrites; }

    std::shared_ptr<engine::Texture> picture;
    Nonogram::StageInfo stage;
    Nonogram::BigStageInfo bigStage;
    std::vector<std::string> completed;
    int completeWrites = 0;
};

class RecordingPlayFlow : public Nonogram::IPlayController {
public:
    void OnComplete() override { ++completes; }
    void OnFail() override { ++fails; }
    int completes = 0;
    int fails = 0;
};

struct PlaySettings {
    bool lifeMode = false;
    bool autoCross = true;
    bool vibration = true;
};

class PlayScreen {
public:
    static constexpr double FRAME = 1.0 / 60;

    PlayScreen();
    ~PlayScreen();
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    // Builds the play screen for `picture`, sets the puzzle up as the play flow does and runs the
    // first frame. A progress record stored before (Store) is restored.
    void Start(const Rows& picture, PlaySettings settings = {});
    // Stores a progress record for the stage of `picture` as an earlier session would have;
    // false when the file could not be written.
    bool Store(const Rows& picture, const Rows& board, int lifeCount, int hintCount,
               bool isLifeMode);

    void Frame(int count = 1);
    // Screen points (lower-left origin).
    engine::Vector2 CellCenter(engine::Vector2Int cell) const;
    engine::Vector2 Center(const engine::GameObject* object) const;
    void Press(int finger, engine::Vector2 at);
    void Move(int finger, engine::Vector2 to);
    void Release(int finger, engine::Vector2 at);
    // A finger drag from cell to cell, one cell per frame, released on the last cell.
    void Drag(engine::Vector2Int from, engine::Vector2Int to, int finger = 0);
    void Tap(engine::Vector2Int cell) { Drag(cell, cell); }
    // Presses and releases a button with a finger of its own, a frame each.
    void Click(const engine::GameObject* button, int finger = 5);
    void PressDirection(PadDir dir, int finger = 6);
    void ReleaseDirection(PadDir dir, int finger = 6);

    // The board as rows, top row first.
    Rows Board() const;
    // The texel of a cell in the board picture.
    engine::Color Texel(engine::Vector2Int cell) const;
    int LifeCount() const { return board.lives->LifeCount(); }
    Nonogram::NonogramProgressSaveController& Progress() const;

    testing_support::TempFolder dataFolder;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<FakeCatalogue> catalogue;
    RecordingPlayFlow playFlow;

    // Built by Start.
    Nonogram::PlayBoard board;

    int buttonSounds = 0;
    int wrongSounds = 0;
    std::vector<int> vibrations;
    std::vector<std::string> toasts;

private:
    void Build();
};

}  // namespace play_test
