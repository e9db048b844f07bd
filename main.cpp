/*
 * Reads the game's options first, then runs the engine launcher with a callback that starts the
 * game with them, and returns the launcher's status.
 */
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "engine/LaunchOptions.h"
#include "engine/backend/Launcher.h"
#include "game/app/GameStart.h"

int main(int argc, char** argv) {
    using Quillfen::Palomir::GameStart;
    const std::string_view program = argc > 0 ? argv[0] : "palomir";
    GameStart::Options game;
    try {
        game = GameStart::TakeOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << program << ": " << e.what() << "\n"
                  << engine::LaunchOptions::Usage(program) << GameStart::Usage();
        // Bad options end the program here, before the launcher runs.
        return 2;
    }
    const int status = engine::Launcher::Main(
        argc, argv,
        {"Palomir", PALOMIR_VERSION, [game](engine::Engine& e) { GameStart::Start(e, game); }});
    // The game's usage text goes out after the launcher has returned, and only when it reports
    // success.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (status == 0 && (arg == "-h" || arg == "--help"))
            std::cout << GameStart::Usage();
    }
    return status;
}
