/*
 * Plays background music on two sources, so that one track can fade in while the other fades out,
 * and sound effects on a third. Init must run before the playback and mute calls, because it
 * creates those sources. A cross-fade swaps which music source is active and then moves both
 * volumes from a routine, one step per frame. The on/off choices live in PlayerPrefsDatas and are
 * read back on each query, while musicState tracks whether music is playing, paused or stopped.
 */
#include "framework/sound/SoundMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/storage/PlayerPrefsDatas.h"

namespace Quillfen {

namespace {
// Compares clip names, so two different clips with the same name count as one track. A source or
// sound without a clip matches nothing.
bool SameTrack(const engine::AudioSource& player, const SoundMgr::Sound& music) {
    return player.clip() && music.clip && player.clip()->name() == music.clip->name();
}
}  // namespace

void SoundMgr::Init() {
    for (int i = 0; i < 2; ++i) {
        auto* object =
            engine::GameObject::Create("Bgm Source " + std::to_string(i + 1), gameObject());
        bgmSource[i] = object->AddComponent<engine::AudioSource>();
        bgmSource[i]->loop = true;
    }
    sfxSource =
        engine::GameObject::Create("Sfx source", gameObject())->AddComponent<engine::AudioSource>();
    sfxSource->loop = false;
    // Writing the stored choices back applies them to the new sources as mutes. Old and new values
    // are equal here, so no listener is told.
    SetMusicOn(IsMusicON());
    SetSoundOn(IsSoundOn());
}

bool SoundMgr::IsMusicON() const {
    return PlayerPrefsDatas::GetIntData(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_ON;
}

bool SoundMgr::IsSoundOn() const {
    return PlayerPrefsDatas::GetIntData(SOUND_PREF_KEY, SOUND_ON) == SOUND_ON;
}

void SoundMgr::MuteMusic(bool mute) {
    for (engine::AudioSource* source : bgmSource)
        source->SetMute(mute);
}

// Only mutes: a playing track keeps running silently and musicState stays as it was, unlike
// ToggleMusic, which pauses and resumes.
void SoundMgr::SetMusicOn(bool isOn) {
    const bool wasOn = PlayerPrefsDatas::GetIntData(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_ON;
    PlayerPrefsDatas::SetIntData(MUSIC_PREF_KEY, isOn ? MUSIC_ON : MUSIC_OFF);
    MuteMusic(!isOn);
    if (isOn != wasOn)
        MusicStatusChanged.Invoke(isOn);
}

void SoundMgr::SetSoundOn(bool isOn) {
    const bool wasOn = PlayerPrefsDatas::GetIntData(SOUND_PREF_KEY, SOUND_ON) == SOUND_ON;
    PlayerPrefsDatas::SetIntData(SOUND_PREF_KEY, isOn ? SOUND_ON : SOUND_OFF);
    sfxSource->SetMute(!isOn);
    if (isOn != wasOn)
        SoundStatusChanged.Invoke(isOn);
}

void SoundMgr::ToggleMusic() {
    if (IsMusicON()) {
        PlayerPrefsDatas::SetIntData(MUSIC_PREF_KEY, MUSIC_OFF);
        if (musicState == PlayingState::Playing)
            PauseMusic();
        MusicStatusChanged.Invoke(false);
        MuteMusic(true);
    } else {
        PlayerPrefsDatas::SetIntData(MUSIC_PREF_KEY, MUSIC_ON);
        if (musicState == PlayingState::Paused)
            ResumeMusic();
        MusicStatusChanged.Invoke(true);
        MuteMusic(false);
    }
}

void SoundMgr::ToggleSound() {
    SetSoundOn(!IsSoundOn());
}

void SoundMgr::PlayMusic(const Sound& music, bool loop) {
    if (!music.clip) {
        engine::Log::Warning("SoundMgr: PlayMusic was given a sound without a clip");
        return;
    }
    engine::AudioSource& active = ActiveBgmSource();
    // The same-track shortcut holds only while playing, so asking for a paused track starts it
    // again from Play.
    if (musicState == PlayingState::Paused) {
        active.UnPause();
    } else if (musicState == PlayingState::Playing && SameTrack(active, music)) {
        return;
    }
    active.SetClip(music.clip);
    active.loop = loop;
    active.Play();
    musicState = PlayingState::Playing;
}

void SoundMgr::PlayCrossFadeMusic(const Sound& music, float fadeDuration) {
    if (!music.clip) {
        engine::Log::Warning("SoundMgr: PlayCrossFadeMusic was given a sound without a clip");
        return;
    }
    if (SameTrack(ActiveBgmSource(), music))
        return;
    if (musicState == PlayingState::Paused) {
        for (engine::AudioSource* source : bgmSource)
            source->UnPause();
    }
    // A fade still running would go on writing both volumes and, at its end, stop the track
    // that this one fades out: it gives way, and this fade goes on from the volumes it left.
    float activeFrom = 0;
    // Once the index flips below, the source that was fading out becomes the active one, so the
    // volumes are read crosswise. Interrupted at 0.25 in and 0.75 out, the new fade starts with
    // activeFrom 0.75 and otherFrom 0.25.
    float otherFrom = 1;
    if (crossFadeRoutine != 0) {
        StopRoutine(crossFadeRoutine);
        crossFadeRoutine = 0;
        activeFrom = UnActiveBgmSource().volume();
        otherFrom = ActiveBgmSource().volume();
    }
    activeBgmSourceIndex = 1 - activeBgmSourceIndex;
    ActiveBgmSource().SetClip(music.clip);
    ActiveBgmSource().Play();
    musicState = PlayingState::Playing;
    crossFadeRoutine = StartRoutine(CR_CrossFadeMusic(fadeDuration, activeFrom, otherFrom));
}

void SoundMgr::PauseMusic() {
    if (musicState != PlayingState::Playing)
        return;
    for (engine::AudioSource* source : bgmSource)
        source->Pause();
    musicState = PlayingState::Paused;
}

void SoundMgr::ResumeMusic() {
    if (musicState != PlayingState::Paused)
        return;
    for (engine::AudioSource* source : bgmSource)
        source->UnPause();
    musicState = PlayingState::Playing;
}

void SoundMgr::StopMusic() {
    for (engine::AudioSource* source : bgmSource) {
        source->Stop();
        // With the clips cleared, SameTrack no longer matches, so PlayCrossFadeMusic can start the
        // same track again.
        source->SetClip(nullptr);
    }
    musicState = PlayingState::Stopped;
}

void SoundMgr::PlayButtonSound() {
    PlayOneShot(button);
}

void SoundMgr::PlayOneShot(const Sound& sound) {
    PlayOneShot(*sfxSource, sound);
}

// The setting is checked here because SetSoundOn mutes only sfxSource, not a source passed in by a
// caller.
void SoundMgr::PlayOneShot(engine::AudioSource& source, const Sound& sound) {
    if (IsSoundOn())
        source.PlayOneShot(sound.clip, efxVolum);
}

void SoundMgr::PlayAutoVolume(Sound& sound) {
    StartRoutine(CR_PlayAutoVolume(sound));
}

void SoundMgr::StopSound() {
    sfxSource->Stop();
}

engine::Routine SoundMgr::CR_CrossFadeMusic(float duration, float activeFrom, float otherFrom) {
    float percent = 0;
    do {
        // With a duration of 2 s, a 0.5 s frame adds 0.25. A duration of zero or less jumps
        // straight to 1, which avoids the division and finishes the fade in one step.
        percent = duration > 0 ? percent + engine::Time::deltaTime() * (1 / duration) : 1;
        const float t = std::clamp(percent, 0.0f, 1.0f);
        ActiveBgmSource().SetVolume(std::lerp(activeFrom, 1.0f, t));
        UnActiveBgmSource().SetVolume(std::lerp(otherFrom, 0.0f, t));
        co_await engine::NextFrame();
    } while (percent < 1);
    UnActiveBgmSource().Stop();
    crossFadeRoutine = 0;
}

// Holds the caller's Sound by reference across the wait, so that object must outlive the routine.
engine::Routine SoundMgr::CR_PlayAutoVolume(Sound& sound) {
    if (sound.simultaneousPlayCount >= maxSimultaneousSounds)
        co_return;
    ++sound.simultaneousPlayCount;
    // The count already includes this play: the third overlapping one gets a scale of 1/3.
    const float volumeScale =
        sound.simultaneousPlayCount == 1 ? 1.0f : 1.0f / sound.simultaneousPlayCount;
    sfxSource->PlayOneShot(sound.clip, volumeScale);
    // A play stops counting after 70% of its clip, 1.4 s for a 2 s clip, so its tail may overlap a
    // newer play that no longer counts it.
    co_await engine::WaitForSeconds(0.7 * (sound.clip ? sound.clip->length() : 0));
    --sound.simultaneousPlayCount;
}

}  // namespace Quillfen
