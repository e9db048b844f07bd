/*
 * Takes the game's own options out of the command line and sets the engine up with them.
 * TakeOptions closes the gaps in argv as it reads, and Start registers the scenes before it asks
 * for the chosen one by name.
 */
#include "game/app/GameStart.h"

#include <stdexcept>
#include <string_view>

#include "engine/Engine.h"
#include "engine/demo/EngineDemo.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/PlayScene.h"
#include "nonogram/DeveloperSettings.h"

namespace Quillfen::Palomir {

namespace {

bool KnownScene(std::string_view name) {
    return name == SceneNames::LOADING || name == SceneNames::MAIN || name == SceneNames::PLAY ||
           name == engine::EngineDemo::SCENE;
}

}  // namespace

GameStart::Options GameStart::TakeOptions(int& argc, char** argv) {
    Options options;
    // Slot 0, the program name, stays. kept is the next free slot and never passes i, so no unread
    // argument is overwritten: with "prog --dev-keys -x", -x moves from slot 2 to slot 1 and argc
    // becomes 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dev-keys") {
            options.devKeys = true;
        } else if (arg == "--scene") {
            if (i + 1 >= argc || !KnownScene(argv[i + 1])) {
                throw std::invalid_argument(
                    "--scene needs one of Loading, Main, Play, " +
                    std::string(engine::EngineDemo::SCENE) +
                    (i + 1 < argc ? std::string(", not \"") + argv[i + 1] + "\"" : ""));
            }
            // Steps over the name as well, so it is neither kept for the engine nor read as an
            // option.
            options.scene = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return options;
}

std::string GameStart::Usage() {
    return "\n"
           "Game options:\n"
           "  --scene NAME                open the scene NAME (Loading, Main, Play or EngineDemo)\n"
           "                              instead of Loading\n"
           "  --dev-keys                  developer keys: A clears the running puzzle\n";
}

void GameStart::Start(engine::Engine& engine, const Options& options) {
    engine.RegisterScene(SceneNames::LOADING, LoadingScene::Build);
    engine.RegisterScene(SceneNames::MAIN, MainScene::Build);
    engine.RegisterScene(SceneNames::PLAY, PlayScene::Build);
    engine::EngineDemo::Register(engine);
    Nonogram::DeveloperSettings::devKeys = options.devKeys;
    // The flag does not belong to the engine object, so it is put back to off when this run ends.
    engine.AtShutdown([] { Nonogram::DeveloperSettings::devKeys = false; });
    engine.LoadScene(options.scene);
}

}  // namespace Quillfen::Palomir
