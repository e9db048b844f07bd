/*
 * Keeps one shared backend for the whole process and falls back to a backend that does nothing, so
 * players can call it without a null check.
 */
#include "engine/audio/Audio.h"

namespace engine {

namespace {

class SilentAudio final : public IAudioBackend {
public:
    void Play(const AudioSource&) override {}
    void Pause(const AudioSource&) override {}
    void UnPause(const AudioSource&) override {}
    void Stop(const AudioSource&) override {}
    void PlayOneShot(const AudioSource&, const std::shared_ptr<AudioClip>&, float) override {}
    void VolumeChanged(const AudioSource&) override {}
    void MuteChanged(const AudioSource&) override {}
    void Release(const AudioSource&) override {}
};

// A local static is built on first use, so the slot is ready even during another file's static
// initialisation.
std::shared_ptr<IAudioBackend>& Slot() {
    static std::shared_ptr<IAudioBackend> backend;
    return backend;
}

}  // namespace

void Audio::Install(std::shared_ptr<IAudioBackend> backend) {
    Slot() = std::move(backend);
}

IAudioBackend* Audio::Installed() {
    return Slot().get();
}

// The reference may dangle after the next Install, so fetch it for each call.
IAudioBackend& Audio::Backend() {
    static SilentAudio silent;
    return Slot() ? *Slot() : silent;
}

}  // namespace engine
