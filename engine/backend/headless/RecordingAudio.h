// An audio backend that plays nothing and writes down every call, with the frame it came in, so
// tests and headless runs can check what would have been heard. Playback progress and clip ends
// need no help from here: players keep them on the frame clock themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class RecordingAudio final : public IAudioBackend {
public:
    enum class Kind { Play, Pause, UnPause, Stop, OneShot, Volume, Mute, Release };

    struct Entry {
        Kind kind;
        const AudioSource* source;
        std::string sourceName;  // the player's object
        std::string clip;        // the clip played (the one-shot's for OneShot); "" for none
        // Play and Volume: the player's volume. OneShot: the volume scale.
        float volume = 1;
        bool mute = false;  // the player's mute when the call came
        bool loop = false;  // Play: whether the clip loops
        double time = 0;    // the engine's unscaled time, 0 without an engine
        int64_t frame = 0;
    };

    const std::vector<Entry>& Entries() const { return entries; }
    // The entries of one kind, optionally of one player only, in order.
    std::vector<Entry> Of(Kind kind, const AudioSource* source = nullptr) const;
    void Clear() { entries.clear(); }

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
    Entry& Note(Kind kind, const AudioSource& source);

    std::vector<Entry> entries;
};

}  // namespace engine
