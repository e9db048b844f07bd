// Where a run of the game begins: the scenes it knows and the one it opens first, and the
// game's own command-line options, which come out of the command line before the engine reads
// the rest:
//   --scene NAME   open that scene instead ("Loading", "Main", "Play" or the engine's demo,
//                  "EngineDemo"); "Main" and "Play" then make the managers themselves as needed
//   --dev-keys     the developers' keys (the key A clears a running puzzle); off by default
#pragma once

#include <string>

#include "game/scenes/SceneNames.h"

namespace engine {
class Engine;
}

namespace Quillfen::Palomir {

class GameStart {
public:
    static constexpr const char* START_SCENE = SceneNames::LOADING;

    struct Options {
        std::string scene = START_SCENE;
        bool devKeys = false;
    };

    // Removes the game's options from argv (moving the rest down and lowering argc). Throws
    // std::invalid_argument, naming the fault, for --scene without a known scene name.
    static Options TakeOptions(int& argc, char** argv);
    // The help lines of the game's options.
    static std::string Usage();

    // Registers every scene, applies the options and asks for the first scene.
    static void Start(engine::Engine& engine, const Options& options);
};

}  // namespace Quillfen::Palomir
