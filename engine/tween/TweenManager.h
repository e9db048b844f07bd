// Runs every live tween of the engine once per frame.
#pragma once

namespace engine {

class TweenManager {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    void KillAll();
    // True while any tween is playing, so an idle host knows it must keep drawing.
    bool Busy() const;
};

}  // namespace engine
