/*
 * Connects awaitables to the scheduler: each wait stores its condition and the coroutine to resume
 * on the running routine's state, where the scheduler's Tick finds them.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

namespace {
RoutineState& Current() {
    RoutineState* state = RoutineScheduler::Running();
    // Awaiting outside a started routine has nobody to resume it later.
    if (state == nullptr)
        std::terminate();
    return *state;
}
void Suspend(std::coroutine_handle<> h, RoutineWait wait) {
    RoutineState& state = Current();
    // A nested routine overwrites the leaf with its own handle, so the wait resumes the innermost
    // coroutine and not the root.
    state.leaf = h;
    state.wait = wait;
}
}  // namespace

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    // The inner routine's final suspend reads this link to continue the awaiter; returning the
    // handle starts the inner one at once.
    handle.promise().parent = awaiting;
    return handle;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, {RoutineWait::Kind::NextFrame, 0, Time::frameCount()});
}
void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, {RoutineWait::Kind::GameTime, Time::time() + seconds, 0});
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, {RoutineWait::Kind::RealTime, Time::realtimeSinceStartup() + seconds, 0});
}
void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, {RoutineWait::Kind::EndOfFrame, 0, 0});
}

}  // namespace engine
