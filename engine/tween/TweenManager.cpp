#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    updating = true;
    // By index and up to the count at the start: callbacks may append to the list.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        tween.Advance(tween.unscaled ? unscaledDeltaTime : deltaTime);
    }
    updating = false;
    Prune();
}

void TweenManager::KillAll() {
    for (size_t i = 0; i < tweens.size(); ++i)
        tweens[i]->Kill();
    if (!updating)
        Prune();
}

bool TweenManager::Busy() const {
    return std::any_of(tweens.begin(), tweens.end(),
                       [](const TweenPtr& t) { return t->IsPlaying(); });
}

void TweenManager::Prune() {
    // A tween taken into a sequence is driven by it from then on.
    std::erase_if(tweens, [](const TweenPtr& t) { return t->killed || t->parent != nullptr; });
}

}  // namespace engine
