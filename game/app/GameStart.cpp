#include "game/app/GameStart.h"

#include "engine/Engine.h"

namespace Quillfen::Palomir {

void GameStart::Start(engine::Engine& engine) {
    engine::EngineDemo::Register(engine);
    engine.LoadScene(START_SCENE);
}

}  // namespace Quillfen::Palomir
