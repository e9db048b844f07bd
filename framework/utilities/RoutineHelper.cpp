/*
 * Supplies the delayed-call coroutine and starts routines on the shared helper instance.
 */
#include "framework/utilities/RoutineHelper.h"

#include <utility>

#include "engine/Log.h"

namespace Quillfen {

// The action is taken by value so that the coroutine keeps its own copy after the caller's has
// gone.
engine::Routine RoutineHelper::RunAfterDelay(float delayTime, std::function<void()> action) {
    co_await engine::WaitForSeconds(delayTime);
    if (action)
        action();
}

engine::RoutineId RoutineHelper::StartStaticRoutine(engine::Routine routine) {
    RoutineHelper* helper = Instance();
    if (helper == nullptr) {
        engine::Log::Warning("RoutineHelper is gone; a routine started during shutdown is dropped");
        return 0;
    }
    return helper->StartRoutine(std::move(routine));
}

}  // namespace Quillfen
