#include "game/app/LoadingController.h"

#include "engine/Engine.h"
#include "game/scenes/SceneNames.h"

void LoadingController::Start() {
    StartRoutine(LoadMenu());
}

engine::Routine LoadingController::LoadMenu() {
    // A scene asked for in a frame is built at its end, before the frame is shown; the menu takes
    // longer than a frame to build, so it is asked for in the next frame, once this one is out.
    co_await engine::NextFrame();
    engine::Engine::Current().LoadScene(Quillfen::Palomir::SceneNames::MAIN);
}
