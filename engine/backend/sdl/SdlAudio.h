// The audio backend over SDL2_mixer. Each player gets a mixer channel of its own for its clip, so
// two players can sound at once and cross-fade; one-shots take any free channel of the shared
// ones. A player's clip of plain PCM WAV is streamed from its file (or bytes) a little ahead of
// the device, so music costs a few kilobytes however long it is; other clips, and every one-shot,
// are decoded whole on their first play and kept while the clip lives.
//
// SDL2_mixer is loaded when the device is opened, not when the program starts: the library and
// the codecs it pulls in take longer to load than a frame. With Opening::Later a host can show its
// first frame before paying for that; until Open, calls are remembered (which players play or
// are paused) and one-shots are dropped, and Open starts the clips that are still playing.
//
// When the library or the device cannot be had (no sound card, as on CI) the backend logs one
// warning and stays silent; players behave the same either way. What the sound libraries say
// on the way goes to the log at debug level (AlsaMessages). One SdlAudio at a time owns the
// mixer.
#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class SdlAudio final : public IAudioBackend {
public:
    enum class Opening { Now, Later };

    explicit SdlAudio(Opening opening = Opening::Now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Loads the mixer and opens the device the first time; does nothing after that.
    void Open();
    // The device is open and sounds are heard.
    bool IsOpen() const;
    // While nothing is audible the device rests: SDL's audio thread sleeps instead of writing
    // silence. Every call here settles that by itself; a clip that ends on its own sends the host
    // an event instead, and the host calls Settle after the frame that event brings.
    void Settle();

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
