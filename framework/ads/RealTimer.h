// Measures real seconds from the moment it is made. Real time runs on while the game is paused or
// in the background, so a pacing interval measured with it cannot be stretched by pausing.
#pragma once

namespace Quillfen {

class RealTimer {
public:
    // Starts now, on the running engine's real time.
    RealTimer();

    // The real time since start-up at which the timer was made.
    const float startTime;

    float GetElapsedTime() const;
};

}  // namespace Quillfen
