// Where a run of the game begins: the scenes it knows and the one it opens first. Changing the
// start scene happens here and nowhere else.
#pragma once

#include "engine/demo/EngineDemo.h"

namespace engine {
class Engine;
}

namespace Quillfen::Palomir {

class GameStart {
public:
    // The engine's own demo scene until the game's scenes exist.
    static constexpr const char* START_SCENE = engine::EngineDemo::SCENE;

    // Registers every scene and asks for START_SCENE.
    static void Start(engine::Engine& engine);
};

}  // namespace Quillfen::Palomir
