#include "engine/backend/Launcher.h"
#include "game/app/GameStart.h"

int main(int argc, char** argv) {
    using Quillfen::Palomir::GameStart;
    // Static: where the platform drives the loop, the start comes after main has returned.
    static GameStart::Options game;
    const engine::Launcher::Application app{
        "Palomir",
        PALOMIR_VERSION,
        [](engine::Engine& e) { GameStart::Start(e, game); },
        {std::begin(GameStart::OPTIONS), std::end(GameStart::OPTIONS)},
        [](const auto& given) { game = GameStart::From(given); },
        "Icon/palomir",
    };
    return engine::Launcher::Main(argc, argv, app);
}
