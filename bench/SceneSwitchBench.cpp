// The switch from the menu to a 20 x 20 puzzle: the game booted on the headless host from the
// loading scene as a run starts, a stage of the fourth floor selected as the stage list selects
// it, and the time from asking for "Play" to the end of the first frame that draws it. That span
// holds the menu's last frame (at whose end the menu is torn down and the play scene built) and
// the play scene's first frame (Start, Update, layout and drawing). Between timings the game
// goes back to "Main" and settles, untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "game/app/GameStart.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/scenes/SceneNames.h"
#include "tests/support/TempFolder.h"

namespace {

using Quillfen::Palomir::GameStart;
using Quillfen::Palomir::NonogramMgr;
using Quillfen::Palomir::NormalNonogramController;
using Quillfen::Palomir::SceneNames;
namespace Nonogram = Quillfen::Nonogram;

// The game on the headless host, in "Main", with the sound recorded.
class Game {
public:
    Game() {
        engine::Audio::Install(std::make_shared<engine::RecordingAudio>());
        engine::HeadlessHost::Options options;
        options.dataFolder = dataFolder.Path();
        host = std::make_unique<engine::HeadlessHost>(options);
        GameStart::Start(host->engine(), {});
        for (int i = 0; i < 10 && SceneName() != SceneNames::MAIN; ++i)
            host->Step();
        if (SceneName() != SceneNames::MAIN)
            throw std::runtime_error("the game did not reach the menu");
        // Past the title's slide and the banner's arrival.
        host->Wait(2.0);
    }
    ~Game() {
        host.reset();
        engine::Audio::Install(nullptr);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // As the stage list does when its first button is pressed.
    void SelectTwentyStage() {
        NonogramMgr* catalogue = NonogramMgr::Instance();
        const auto& stages = catalogue->fourthFloorStageInfo.stageInfosUniqueKeys;
        if (stages.empty())
            throw std::runtime_error("the fourth floor lists no stage");
        int side = 0;
        const std::string key =
            NormalNonogramController::UniqueKeyDivideKeyAndSizeType(stages.front(), side);
        if (side != 20)
            throw std::runtime_error(stages.front() + " is not a 20 x 20 stage");
        catalogue->playHowTo = false;
        catalogue->playBigMap = false;
        catalogue->SetFloorStageInfo(&catalogue->fourthFloorStageInfo);
        catalogue->SetActiveStageInfo(
            Nonogram::StageInfo(key, side, side, Nonogram::StageInfo::SizeType::Twenty));
    }

    std::string SceneName() const { return host->engine().ActiveScene().name; }

    testing_support::TempFolder dataFolder;
    std::unique_ptr<engine::HeadlessHost> host;
};

void BM_MenuToPuzzle(benchmark::State& state) {
    Game game;
    engine::Engine& engine = game.host->engine();
    for (auto _ : state) {
        game.SelectTwentyStage();
        const auto start = std::chrono::steady_clock::now();
        engine.LoadScene(SceneNames::PLAY);
        game.host->Step(2);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (game.SceneName() != SceneNames::PLAY) {
            state.SkipWithError("the play scene did not open");
            break;
        }
        engine.LoadScene(SceneNames::MAIN);
        game.host->Wait(1.0);
    }
}
BENCHMARK(BM_MenuToPuzzle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
