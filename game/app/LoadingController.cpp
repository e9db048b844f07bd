/*
 * Leaves the loading scene by asking the running engine for the menu.
 */
#include "game/app/LoadingController.h"

#include "engine/Engine.h"
#include "game/scenes/SceneNames.h"

void LoadingController::Start() {
    engine::Engine::Current().LoadScene(Quillfen::Palomir::SceneNames::MAIN);
}
