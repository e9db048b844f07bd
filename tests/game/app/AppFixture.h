// A headless run of the game with a fresh data folder, and the game's shipped assets: the
// scenes as the player gets them, frame by frame, with keys and taps through the engine's input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::testing_app {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // A new engine over the same data folder, as the next run would have.
    void Restart();
    // Ends the run: the application quits and the scenes are torn down.
    void Quit() { host.reset(); }

    engine::Engine& Engine() { return host->engine(); }
    void Frame(int count = 1) { host->Step(count); }
    // The key goes down for one frame and comes up in the next.
    void PressKey(engine::KeyCode key);
    // A tap at the centre of the object's rectangle: down, a frame, up, a frame.
    void Tap(const engine::GameObject* object);

    // Boots the game from the loading scene until the menu runs.
    void BootToMain(bool devKeys = false);
    // Selects the first stage of the first floor as the menu would and opens "Play".
    void PlayFirstStage();
    std::string FirstStageKey() const;

    testing_support::TempFolder data;
    std::unique_ptr<engine::HeadlessHost> host;
};

}  // namespace Quillfen::Palomir::testing_app
