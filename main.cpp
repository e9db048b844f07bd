#include "engine/backend/Launcher.h"
#include "game/app/GameStart.h"

int main(int argc, char** argv) {
    return engine::Launcher::Main(
        argc, argv, {"Palomir", PALOMIR_VERSION, Quillfen::Palomir::GameStart::Start});
}
