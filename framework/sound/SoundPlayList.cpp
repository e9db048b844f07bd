/*
 * Uses the player's current clip as the position in the list: NextClip looks it up in playList, so
 * no index is kept that edits could make stale. Update polls the player and moves it on when it
 * has stopped. AddSound and RemoveSound change nothing until Initialize has supplied a player.
 */
#include "framework/sound/SoundPlayList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void SoundPlayList::Initialize(engine::AudioSource* source) {
    audioSource = source != nullptr ? source : gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioSource->loop = false;
    playList.clear();
}

bool SoundPlayList::Ready() const {
    if (audioSource)
        return true;
    engine::Log::Warning("SoundPlayList on \"" + gameObject()->name +
                         "\" has no player: Initialize it first");
    return false;
}

bool SoundPlayList::Contains(const std::shared_ptr<engine::AudioClip>& clip) const {
    return std::find(playList.begin(), playList.end(), clip) != playList.end();
}

void SoundPlayList::AddSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !Ready() || Contains(clip))
        return;
    playList.push_back(clip);
    if (!audioSource->clip()) {
        audioSource->SetClip(clip);
        audioSource->Play();
        isPlaying = true;
    }
}

void SoundPlayList::RemoveSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !Ready() || !Contains(clip))
        return;
    // Erased before NextClip runs, so the removed clip is not found and the front is chosen:
    // removing B from A, B, C while it plays goes to A.
    std::erase(playList, clip);
    if (audioSource->clip() != clip)
        return;
    audioSource->SetClip(NextClip());
    if (audioSource->clip()) {
        audioSource->Play();
    } else {
        isPlaying = false;
    }
}

std::shared_ptr<engine::AudioClip> SoundPlayList::NextClip() const {
    if (playList.empty())
        return nullptr;
    auto current = std::find(playList.begin(), playList.end(), audioSource->clip());
    if (!audioSource->clip() || current == playList.end())
        return playList.front();
    ++current;
    // Past the last clip the list wraps to the front, so a single clip follows itself.
    return current == playList.end() ? playList.front() : *current;
}

void SoundPlayList::Update() {
    engine::AudioSource* source = audioSource.Get();
    // The player is held weakly and reads as null once destroyed. A disabled one is left alone, so
    // its silence is not mistaken for the end of a clip.
    if (!isPlaying || source == nullptr || !source->clip() || !source->isActiveAndEnabled())
        return;
    if (source->isPlaying()) {
        // The next clip follows at the end of this one, not whenever a frame happens to come.
        engine::Engine::Current().RequestFrameIn(source->clip()->length() - source->time());
        return;
    }
    source->SetClip(NextClip());
    source->Play();
}
