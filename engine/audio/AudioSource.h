// A player of one clip at a time, with any number of one-shots over it. Everything it plays is
// 2D. Its position follows the engine's unscaled frame clock under every backend, so a headless
// run and a windowed one agree on when a clip ends: a clip that does not loop stops playing once
// its length has passed. A player sounds only while its object is active: becoming inactive stops
// it, and becoming active again starts its clip when playOnAwake is set.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    // Read when playback starts.
    bool loop = false;
    bool playOnAwake = false;

    const std::shared_ptr<AudioClip>& clip() const { return currentClip; }
    // Another clip stops the one playing; the same clip changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return currentVolume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return muted; }
    void SetMute(bool mute);

    // Starts the clip from the beginning, also when it was paused or is playing. Without a clip,
    // or while the player is inactive, nothing happens.
    void Play();
    // Pause holds the position of a clip that is playing; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Ends the clip and cuts every one-shot.
    void Stop();
    // The clip is playing: started, not paused, and either looping or not yet at its end.
    // One-shots do not count.
    bool isPlaying() const;
    // Seconds into the clip while it plays or is paused; 0 otherwise.
    float time() const;

    // Plays `clip` once at volume() x `volumeScale`, overlapping freely with everything else
    // this player plays. A null clip is a warning.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Position() const;

    std::shared_ptr<AudioClip> currentClip;
    float currentVolume = 1;
    bool muted = false;
    State state = State::Stopped;
    bool loopingNow = false;  // `loop` as it was when the clip started
    double startedAt = 0;     // the clock value at which the clip would have been at 0
    double pausedAt = 0;      // the position held while paused
};

}  // namespace engine
