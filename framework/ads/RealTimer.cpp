/*
 * Subtracts the stored start from the engine's current real time, both narrowed to float.
 */
#include "framework/ads/RealTimer.h"

#include "engine/Time.h"

namespace Quillfen {

RealTimer::RealTimer() : startTime(static_cast<float>(engine::Time::realtimeSinceStartup())) {}

float RealTimer::GetElapsedTime() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup()) - startTime;
}

}  // namespace Quillfen
