// The game on the headless host, started as a run starts: the loading scene, then "Main" with the
// lobby shown, its background view and its popups "Option" and "BackgroundSelect". Sounds are
// recorded. The data folder outlives Restart, so a test can leave the application and come back
// to what it stored. Presses go through the host's input queue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "framework/popups/PopupStateMachine.h"
#include "game/options/BackgroundSelectPopup.h"
#include "game/options/OptionPopup.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Quillfen::Palomir::options_test {

class OptionsFixture : public ::testing::Test {
protected:
    OptionsFixture();
    ~OptionsFixture() override;

    // Ends the run as quitting does (the stores are saved) and starts a new one on the same data
    // folder, with the puzzle settings back at their values before loading.
    void Restart();
    void Frames(int count = 1) { host->Step(count); }

    // Opens the popup as its opener does; each result reaches `results` ("null" for none).
    void Open(const std::string& popupID);
    // The object at the path below the scene's canvas (names joined by "/"); null when missing or
    // hidden.
    engine::GameObject* Find(const std::string& path) const;
    // Presses and releases at the centre of the object; fails the test when it is not shown.
    void Tap(const std::string& path);
    void BackKey();
    // Button clicks heard since the last Restart.
    int Clicks() const;

    OptionPopup* option = nullptr;
    BackgroundSelectPopup* backgroundSelect = nullptr;
    Popups::PopupStateMachine* popups = nullptr;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> results;

    testing_support::LogCapture log;
    testing_support::TempFolder dataFolder;
    std::shared_ptr<engine::RecordingAudio> audio;
    std::unique_ptr<engine::HeadlessHost> host;

private:
    void Start();
    void Stop();
};

}  // namespace Quillfen::Palomir::options_test
