#include "engine/backend/Launcher.h"
#include "game/app/GameStart.h"

int main(int argc, char** argv) {
    using Quillfen::Palomir::GameStart;
    GameStart::Options game;
    const engine::Launcher::Application app{
        "Palomir",
        PALOMIR_VERSION,
        [&game](engine::Engine& e) { GameStart::Start(e, game); },
        {std::begin(GameStart::OPTIONS), std::end(GameStart::OPTIONS)},
        [&game](const auto& given) { game = GameStart::From(given); },
    };
    return engine::Launcher::Main(argc, argv, app);
}
