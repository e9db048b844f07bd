/*
 * Turns audio calls into a list of entries in call order. Each backend method goes through Note,
 * which captures the player's state at that moment, and a one-shot then replaces the clip and
 * volume with its own.
 */
#include "engine/backend/headless/RecordingAudio.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// A null source matches every player. The result is a copy, so later calls do not change it.
std::vector<RecordingAudio::Entry> RecordingAudio::Of(Kind kind, const AudioSource* source) const {
    std::vector<Entry> found;
    for (const Entry& e : entries) {
        if (e.kind == kind && (source == nullptr || e.source == source))
            found.push_back(e);
    }
    return found;
}

// The returned reference points into the list and holds only until the next entry is added.
RecordingAudio::Entry& RecordingAudio::Note(Kind kind, const AudioSource& source) {
    Entry& e = entries.emplace_back();
    e.kind = kind;
    // The pointer serves to tell players apart in Of; the names are copied, so they stay readable
    // after the player is gone.
    e.source = &source;
    e.sourceName = source.gameObject() ? source.gameObject()->name : "";
    e.clip = source.clip() ? source.clip()->name() : "";
    e.volume = source.volume();
    e.mute = source.mute();
    e.loop = source.loop;
    if (Engine::Exists()) {
        e.time = Engine::Current().clock.unscaledTime;
        e.frame = Engine::Current().clock.frameCount;
    }
    return e;
}

void RecordingAudio::Play(const AudioSource& source) {
    Note(Kind::Play, source);
}
void RecordingAudio::Pause(const AudioSource& source) {
    Note(Kind::Pause, source);
}
void RecordingAudio::UnPause(const AudioSource& source) {
    Note(Kind::UnPause, source);
}
void RecordingAudio::Stop(const AudioSource& source) {
    Note(Kind::Stop, source);
}
void RecordingAudio::PlayOneShot(const AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                                 float volumeScale) {
    // Note has filled in the player's own clip and volume, which need not be those of the shot.
    Entry& e = Note(Kind::OneShot, source);
    e.clip = clip ? clip->name() : "";
    e.volume = volumeScale;
}
void RecordingAudio::VolumeChanged(const AudioSource& source) {
    Note(Kind::Volume, source);
}
void RecordingAudio::MuteChanged(const AudioSource& source) {
    Note(Kind::Mute, source);
}
void RecordingAudio::Release(const AudioSource& source) {
    Note(Kind::Release, source);
}

}  // namespace engine
