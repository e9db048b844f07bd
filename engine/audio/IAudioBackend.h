// What the audio players drive: the host installs one backend (Audio::Install). Players keep their
// own state and position on the frame clock and tell the backend what changed; a backend that
// cannot sound (no device) may ignore every call. Every call names the player, which stays valid
// until Release.
#pragma once

#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // The player's clip from the start, with its loop flag, volume and mute.
    virtual void Play(const AudioSource& source) = 0;
    // Pausing and resuming cover the player's one-shots too.
    virtual void Pause(const AudioSource& source) = 0;
    virtual void UnPause(const AudioSource& source) = 0;
    // Ends the player's clip and cuts its one-shots.
    virtual void Stop(const AudioSource& source) = 0;
    // `clip` once, over whatever the player already plays, at the player's volume times
    // `volumeScale`.
    virtual void PlayOneShot(const AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                             float volumeScale) = 0;
    // The player's volume or mute changed; both apply to its one-shots as well.
    virtual void VolumeChanged(const AudioSource& source) = 0;
    virtual void MuteChanged(const AudioSource& source) = 0;
    // The player goes away; its sound stops.
    virtual void Release(const AudioSource& source) = 0;
};

}  // namespace engine
