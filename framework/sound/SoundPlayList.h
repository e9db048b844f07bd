// Plays a list of clips one after another on one player, in the order they were added, round and
// round. Call Initialize before adding clips.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class SoundPlayList : public engine::Behaviour {
public:
    // Plays through `audioSource`, or through a new player on this object when none is given.
    // The player neither starts by itself nor loops; the list starts empty.
    void Initialize(engine::AudioSource* audioSource = nullptr);
    // Appends a clip that is not in the list yet; an idle player starts with it.
    void AddSound(const std::shared_ptr<engine::AudioClip>& clip);
    // Takes a clip out of the list. When it was the one playing, the first clip of the list
    // plays instead, or the list stops when it is empty.
    void RemoveSound(const std::shared_ptr<engine::AudioClip>& clip);

    bool IsPlaying() const { return isPlaying; }

protected:
    // Starts the next clip once the current one has ended.
    void Update() override;

private:
    std::shared_ptr<engine::AudioClip> NextClip() const;
    bool Contains(const std::shared_ptr<engine::AudioClip>& clip) const;
    bool Ready() const;

    std::vector<std::shared_ptr<engine::AudioClip>> playList;
    engine::Weak<engine::AudioSource> audioSource;
    bool isPlaying = false;
};
