// An engine with a recording audio backend and a fresh preference store, and the manager's
// three players found by their names, as the scene shows them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/WavBytes.h"

namespace soundtest {

using Kind = engine::RecordingAudio::Kind;

class SoundFixture : public testing::Test {
protected:
    SoundFixture() { engine::Audio::Install(recorder); }
    ~SoundFixture() override {
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    testing_support::TempDataFolder data;
    std::shared_ptr<engine::RecordingAudio> recorder = std::make_shared<engine::RecordingAudio>();
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
    engine::Engine& engine = *engineOwner;
};

}  // namespace soundtest
