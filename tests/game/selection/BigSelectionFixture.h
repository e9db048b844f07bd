// The masterpiece selection in a small menu scene on the headless host: a catalogue of our own
// (written to a fresh asset folder), the catalogue manager and the sound manager with a recorded
// "button" clip, a canvas with the screen "BigStageSelect" and the popups "BigMapSelect" and
// "LookAll" in a popup machine, and an empty "Play" scene to load. The data folder outlives
// Restart. Presses go through the host's input queue.
//
// Floor 0: "garden" (2 x 2 tiles of 5; its top-right tile is empty, the others full) and
// "ladybug" (3 x 2, full). Floor 1: five masterpieces of 1 x 1 tile, "m0" to "m4". Floor 2:
// "quad" (4 x 3, full).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "framework/popups/PopupStateMachine.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/selection/BigMapSelectPopup.h"
#include "game/selection/BigStageSelectScreen.h"
#include "game/selection/LookAllPopup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::big_selection_test {

class BigSelectionFixture : public ::testing::Test {
protected:
    BigSelectionFixture();
    ~BigSelectionFixture() override;

    // Ends the run (the preference store is saved) and starts a new one on the same folders.
    void Restart();
    void Frames(int count = 1) { host->Step(count); }

    NonogramMgr& Mgr() const { return *NonogramMgr::Instance(); }
    BigStageFloor& Floor(int index) const;
    // Makes the floor the active one and enters the screen, as the hall's floor buttons do.
    void EnterFloor(int index);
    // Hides the screen, as leaving it does.
    void LeaveScreen();

    // The object at the path below the canvas (names joined by "/"); null when missing or hidden.
    engine::GameObject* Find(const std::string& path) const;
    // The page in use at `index`, and its tile at `index` in grid order (rows from the top).
    engine::GameObject* Page(int index) const;
    engine::GameObject* Tile(int page, int index) const;
    // Presses and releases at the centre of the object; fails the test when it is not shown.
    void Tap(engine::GameObject* object);
    void Tap(const std::string& path) { Tap(Find(path)); }
    // Button sounds heard since the last Restart.
    int Clicks() const;
    std::string SceneName() const;

    BigStageSelectScreen* screen = nullptr;
    BigMapSelectPopup* mapSelect = nullptr;
    LookAllPopup* lookAll = nullptr;
    Popups::PopupStateMachine* popups = nullptr;
    engine::GameObject* canvas = nullptr;

    testing_support::LogCapture log;
    testing_support::TempFolder dataFolder;
    testing_support::TempFolder assets;
    std::shared_ptr<engine::RecordingAudio> audio;
    std::unique_ptr<engine::HeadlessHost> host;

private:
    void WriteAssets();
    void Start();
    void Stop();
};

}  // namespace Quillfen::Palomir::big_selection_test
