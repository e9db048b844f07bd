/*
 * Runs each player as a state machine of stopped, playing and paused, timed by the engine's clock
 * and not by the backend. State, volume and mute are updated before the backend is told, so it can
 * read the new values from the player. A clip that runs out leaves the state at Playing; isPlaying
 * and time notice the end by comparing the position with the length.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace engine {

namespace {
double Now() {
    return Engine::Current().clock.unscaledTime;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == currentClip)
        return;
    // The backend hears of the stop while the player still holds the old clip.
    if (state != State::Stopped) {
        state = State::Stopped;
        Audio::Backend().Stop(*this);
    }
    currentClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped == currentVolume)
        return;
    currentVolume = clamped;
    Audio::Backend().VolumeChanged(*this);
}

void AudioSource::SetMute(bool mute) {
    if (mute == muted)
        return;
    muted = mute;
    Audio::Backend().MuteChanged(*this);
}

void AudioSource::Play() {
    if (!currentClip)
        return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + gameObject()->name +
                     "\": cannot play while the object is inactive");
        return;
    }
    state = State::Playing;
    loopingNow = loop;
    startedAt = Now();
    Audio::Backend().Play(*this);
}

void AudioSource::Pause() {
    if (!isPlaying())
        return;
    // Must come before the state changes: once Paused, Position would return the previous
    // pausedAt.
    pausedAt = Position();
    state = State::Paused;
    Audio::Backend().Pause(*this);
}

void AudioSource::UnPause() {
    if (state != State::Paused)
        return;
    state = State::Playing;
    // Shifts the start so the pause does not count: held at 3 s and resumed at clock 10, startedAt
    // becomes 7 and Position goes on from 3.
    startedAt = Now() - pausedAt;
    Audio::Backend().UnPause(*this);
}

// Tells the backend even when already stopped, since one-shots may sound without a clip playing.
void AudioSource::Stop() {
    state = State::Stopped;
    Audio::Backend().Stop(*this);
}

double AudioSource::Position() const {
    switch (state) {
        case State::Playing:
            return Now() - startedAt;
        case State::Paused:
            return pausedAt;
        case State::Stopped:
            break;
    }
    return 0;
}

bool AudioSource::isPlaying() const {
    return state == State::Playing && currentClip &&
           (loopingNow || Position() < currentClip->length());
}

float AudioSource::time() const {
    if (state == State::Stopped || !currentClip)
        return 0;
    const double length = currentClip->length();
    const double position = Position();
    // A 2.5 s loop at position 6 reads 1 s. The length test keeps fmod from returning NaN for an
    // empty clip.
    if (loopingNow)
        return length > 0 ? static_cast<float>(std::fmod(position, length)) : 0;
    return position < length ? static_cast<float>(position) : 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on \"" + gameObject()->name +
                     "\": PlayOneShot was given no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on \"" + gameObject()->name +
                     "\": cannot play while the object is inactive");
        return;
    }
    // A negative scale counts as silence; there is no upper limit here.
    Audio::Backend().PlayOneShot(*this, clip, std::max(volumeScale, 0.0f));
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Audio::Backend().Release(*this);
}

}  // namespace engine
