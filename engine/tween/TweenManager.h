// Runs every live tween of the engine once per frame, on scaled or unscaled time. Callbacks that
// run during the update may create and kill tweens freely: a tween created then first moves on
// the next frame, and killed ones are let go after the update.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween without callbacks.
    void KillAll();
    // True while any tween is playing, so an idle host knows it must keep drawing.
    bool Busy() const;

private:
    friend class Tween;

    void Add(TweenPtr tween) { tweens.push_back(std::move(tween)); }
    void Prune();

    std::vector<TweenPtr> tweens;
    bool updating = false;
};

}  // namespace engine
