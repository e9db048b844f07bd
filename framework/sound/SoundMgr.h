// The one place that plays sound: background music on two players that can cross-fade, and short
// effects on one effect player. It keeps the player's two switches, music and sound effects, in
// the preference store ("MusicPreference", "SoundPreference": 1 on, 0 off, absent reads as on)
// and applies them by muting the players. A persistent scene singleton: reach it through
// Instance, which also runs Init and makes the players.
#pragma once

#include <array>
#include <memory>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen {

class SoundMgr : public MonoSingleton<SoundMgr> {
public:
    // A sound the game names, set on the manager in the scene.
    struct Sound {
        std::shared_ptr<engine::AudioClip> clip;
        // The copies of this sound that PlayAutoVolume is playing now. A record starts at 1,
        // so a scene that plays the sound through PlayAutoVolume stores 0 with it.
        int simultaneousPlayCount = 1;
    };
    enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

    using MusicStatusChangedHandler = engine::Event<bool>::Listener;
    using SoundStatusChangedHandler = engine::Event<bool>::Listener;

    // The most copies of one sound that PlayAutoVolume lets play at once.
    int maxSimultaneousSounds = 7;
    Sound bgm;
    Sound button;
    Sound wrong;
    Sound clear;
    Sound fail;
    // Raised with the new value when a switch changes.
    engine::Event<bool> MusicStatusChanged;
    engine::Event<bool> SoundStatusChanged;

    // Makes "Bgm Source 1", "Bgm Source 2" (looping) and "Sfx source" under the manager and
    // mutes them as the stored switches say.
    void Init() override;

    bool IsMusicON() const;
    bool IsSoundOn() const;
    // Stores the switch and mutes or unmutes the music players; the music keeps its state.
    // Raises MusicStatusChanged only when the stored switch was the other way.
    void SetMusicOn(bool isOn);
    // The same for the effect player and SoundStatusChanged.
    void SetSoundOn(bool isOn);
    // Flips the music switch, pausing music that plays or resuming music that was paused, and
    // raises MusicStatusChanged every time.
    void ToggleMusic();
    void ToggleSound();

    // Plays `music` from the start on the active music player, unless that very track is
    // already playing.
    void PlayMusic(const Sound& music, bool loop);
    // Starts `music` on the other music player and fades it in while the active one fades out,
    // both linearly over `fadeDuration` seconds; the old track is stopped at the end. Nothing
    // happens when `music` is already the active track. A duration of 0 or less switches at once.
    // A fade still running ends there, and the new one starts from the volumes it left.
    void PlayCrossFadeMusic(const Sound& music, float fadeDuration);
    void PauseMusic();
    void ResumeMusic();
    // Stops both music players and takes their clips away.
    void StopMusic();

    void PlayButtonSound();
    // Plays the sound once on the effect player when sound effects are on; effects overlap.
    void PlayOneShot(const Sound& sound);
    void PlayOneShot(engine::AudioSource& source, const Sound& sound);
    // Plays the sound once, quieter the more copies of it are playing already: at 1, 1/2, 1/3...
    // of full volume, and not at all once maxSimultaneousSounds copies play. The switch is not
    // read: the muted effect player keeps it silent. `sound` must outlive 0.7 x its clip's length.
    void PlayAutoVolume(Sound& sound);
    // Cuts every effect that plays.
    void StopSound();

private:
    static constexpr const char* MUSIC_PREF_KEY = "MusicPreference";
    static constexpr int MUSIC_OFF = 0;
    static constexpr int MUSIC_ON = 1;
    static constexpr const char* SOUND_PREF_KEY = "SoundPreference";
    static constexpr int SOUND_OFF = 0;
    static constexpr int SOUND_ON = 1;

    engine::AudioSource& ActiveBgmSource() const { return *bgmSource[activeBgmSourceIndex]; }
    engine::AudioSource& UnActiveBgmSource() const { return *bgmSource[1 - activeBgmSourceIndex]; }
    void MuteMusic(bool mute);

    // Moves the active player from `activeFrom` to full volume and the other from `otherFrom`
    // to silence.
    engine::Routine CR_CrossFadeMusic(float duration, float activeFrom, float otherFrom);
    engine::Routine CR_PlayAutoVolume(Sound& sound);

    PlayingState musicState = PlayingState::Stopped;
    // Children of the manager's object, so they live exactly as long as the manager.
    std::array<engine::AudioSource*, 2> bgmSource{};
    engine::AudioSource* sfxSource = nullptr;
    int activeBgmSourceIndex = 0;
    // The cross-fade that runs, or 0.
    engine::RoutineId crossFadeRoutine = 0;
    float efxVolum = 1.0f;
};

}  // namespace Quillfen
