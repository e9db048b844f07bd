// The audio backend over SDL2_mixer. Each player gets a mixer channel of its own for its clip, so
// two players can sound at once and cross-fade; one-shots take any free channel of the shared
// ones. Clips are decoded (WAV or Ogg Vorbis) on their first play and kept while the clip lives;
// a decoded clip costs its full PCM size in memory.
//
// When the device cannot be opened (no sound card, as on CI) the backend logs one warning and
// stays silent; players behave the same either way. One SdlAudio at a time owns the mixer.
#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class SdlAudio final : public IAudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The device is open and sounds are heard.
    bool IsOpen() const;

    void Play(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                     float volumeScale) override;
    void VolumeChanged(const AudioSource& source) override;
    void MuteChanged(const AudioSource& source) override;
    void Release(const AudioSource& source) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
