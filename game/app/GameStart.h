// Where a run of the game begins: the scenes it knows and the one it opens first, and the
// game's own command-line options, which the engine reads together with its own:
//   --scene NAME   open that scene instead ("Loading", "Main", "Play" or the engine's demo,
//                  "EngineDemo"); "Main" and "Play" then make the managers themselves as needed
//   --dev-keys     the developers' keys (the key A clears a running puzzle); off by default
#pragma once

#include <string>
#include <vector>

#include "engine/CommandLine.h"
#include "game/scenes/SceneNames.h"

namespace engine {
class Engine;
}

namespace Quillfen::Palomir {

class GameStart {
public:
    static constexpr const char* START_SCENE = SceneNames::LOADING;

    static constexpr engine::CommandLine::Option OPTIONS[] = {
        {"--scene", nullptr, "NAME",
         "open the scene NAME (Loading, Main, Play or EngineDemo) instead of Loading"},
        {"--dev-keys", nullptr, "", "developers' keys: A clears the running puzzle"},
    };

    struct Options {
        std::string scene = START_SCENE;
        bool devKeys = false;
    };

    // The game's options among `given`; the others are the engine's. Throws
    // std::invalid_argument, naming the fault, for --scene without a known scene name.
    static Options From(const std::vector<engine::CommandLine::Given>& given);

    // Registers every scene, applies the options and asks for the first scene.
    static void Start(engine::Engine& engine, const Options& options);
};

}  // namespace Quillfen::Palomir
