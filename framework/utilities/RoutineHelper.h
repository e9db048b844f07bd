// Routines that belong to no scene object: a delayed call, and the one persistent behaviour that
// runs routines for callers whose own object may be destroyed or whose scene may be left first.
#pragma once

#include <functional>

#include "engine/Routine.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen {

class RoutineHelper : public MonoSingleton<RoutineHelper> {
public:
    // A routine that waits `delayTime` seconds of game time, then calls `action` if there is one.
    static engine::Routine RunAfterDelay(float delayTime, std::function<void()> action);
    // Runs the routine on the helper, which survives scene loads. Returns 0, with a warning and
    // without running it, once the helper is gone for good (while the application quits).
    static engine::RoutineId StartStaticRoutine(engine::Routine routine);
};

}  // namespace Quillfen
