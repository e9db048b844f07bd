// An engine with a recording audio backend installed, and helpers that make players and run
// frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/RecordingAudio.h"
#include "tests/support/WavBytes.h"

namespace audiotest {

using Kind = engine::RecordingAudio::Kind;

class AudioFixture : public testing::Test {
protected:
    AudioFixture() { engine::Audio::Install(recorder); }
    ~AudioFixture() override {
        // The engine goes first, while the recorder is still installed, so whatever the players
        // report during teardown has a backend to reach. The engine reference dangles from here
        // on.
        engineOwner.reset();
        engine::Audio::Install(nullptr);
    }

    engine::AudioSource* MakeSource(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0 / 60, nullptr);
    }

    // Members are built in this order before the constructor body runs, so the engine already
    // exists when the recorder is installed, and the reference below binds to an owner that is
    // already filled.
    std::shared_ptr<engine::RecordingAudio> recorder = std::make_shared<engine::RecordingAudio>();
    std::unique_ptr<engine::Engine> engineOwner = std::make_unique<engine::Engine>();
    engine::Engine& engine = *engineOwner;
};

}  // namespace audiotest
