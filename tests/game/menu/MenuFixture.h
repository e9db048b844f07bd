// The real "Main" scene on the headless host, reached through the loading scene as a run of the
// game reaches it, over the compiled assets with a catalogue of our own: floor "first" holds 40
// normal stages, "second" 32, "third" 3 and "fourth" 1, all pictures of the shipped game; the
// masterpiece hall is the shipped one. "Play" is an empty scene. The data folder outlives
// Restart, so page memory, progress and completions carry over as they do between runs.
// Presses and keys go through the host's input queue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "game/catalogue/NonogramMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::menu_test {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr int FLOOR_SIZES[4] = {48, 40, 3, 1};

    MenuFixture();
    ~MenuFixture() override;

    // Ends the run (the preferences and stores are saved) and starts the next on the same data.
    void Restart();
    void Frames(int count = 1) { host->Step(count); }
    void Wait(double seconds) { host->Wait(seconds); }
    // Long enough for any slide of the menu to end.
    void Settle() { Wait(1.0); }

    NonogramMgr& Mgr() const { return *NonogramMgr::Instance(); }
    // The catalogue's stages of floor 0..3, in order.
    const std::vector<std::string>& FloorKeys(int floor) const;

    // The object at a path of names below the scene's canvas ("Screens/Main/Title"), preferring
    // active objects at each step; null when there is none.
    engine::GameObject* Find(const std::string& path) const;
    // Whether the object at the path exists and is shown.
    bool Shown(const std::string& path) const;
    // The menu screens and popups by id.
    engine::GameObject* Screen(const std::string& id) const { return Find("Screens/" + id); }
    engine::GameObject* Popup(const std::string& id) const { return Find("Popups/" + id); }
    // The id of the screen the menu holds current.
    std::string CurrentScreen() const;

    // A press and a release at the centre of the object, then a frame; fails the test when the
    // object is not shown.
    void Tap(const std::string& path);
    // The back key, then a frame.
    void Back();
    // A slow drag across the screen by dx pixels at height y, one step a frame.
    void Drag(float y, float dx);

    int Clicks() const;
    std::string SceneName() const { return host->engine().ActiveScene().name; }
    // Writes a screenshot into $PALOMIR_SHOTS when it is set.
    void Shot(const std::string& name) const;

    testing_support::LogCapture log;
    testing_support::TempFolder dataFolder;
    testing_support::TempFolder assets;
    std::shared_ptr<engine::RecordingAudio> audio;
    std::unique_ptr<engine::HeadlessHost> host;
    engine::Vector2Int size{576, 1024};

private:
    void WriteAssets();
    void Start();
    void Stop();

    std::vector<std::string> floors[4];
};

}  // namespace Quillfen::Palomir::menu_test
