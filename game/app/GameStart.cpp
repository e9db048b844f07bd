/*
 * Turns parsed command-line options into a starting state and applies it to the engine. From only
 * reads and checks, so a bad scene name throws before Start has touched the engine; Start then
 * registers the scenes and requests the chosen one.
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

GameStart::Options GameStart::From(const std::vector<engine::CommandLine::Given>& given) {
    Options options;
    // Options not named here are passed over in silence. When --scene is given twice, the later
    // one wins, though each must be a known name.
    for (const engine::CommandLine::Given& g : given) {
        const std::string_view name = g.option->name;
        if (name == "--dev-keys") {
            options.devKeys = true;
        } else if (name == "--scene") {
            if (!KnownScene(g.values[0])) {
                throw std::invalid_argument("--scene needs one of Loading, Main, Play, " +
                                            std::string(engine::EngineDemo::SCENE) + ", not \"" +
                                            std::string(g.values[0]) + "\"");
            }
            options.scene = g.values[0];
        }
    }
    return options;
}

void GameStart::Start(engine::Engine& engine, const Options& options) {
    engine.RegisterScene(SceneNames::LOADING, LoadingScene::Build);
    engine.RegisterScene(SceneNames::MAIN, MainScene::Build);
    engine.RegisterScene(SceneNames::PLAY, PlayScene::Build);
    engine::EngineDemo::Register(engine);
    // Set before the scene is requested, so its objects find the flag already in place.
    Nonogram::DeveloperSettings::devKeys = options.devKeys;
    engine.LoadScene(options.scene);
}

}  // namespace Quillfen::Palomir
