/*
 * Keeps started routines in a list and resumes the innermost coroutine of each when its wait is
 * over. Start runs a routine to its first wait, and Tick takes it on from there; both go through
 * Resume, which publishes the state that awaitables write their next wait to. Stopping only sets a
 * flag, and Sweep frees the flagged routines once no Tick is walking the list.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
RoutineState* running = nullptr;
}

RoutineState* RoutineScheduler::Running() {
    return running;
}

RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // Ids begin at 1, so 0 means that nothing was started.
    if (!routine.Valid() || routine.Done())
        return 0;
    auto state = std::make_unique<RoutineState>();
    state->id = ++lastId;
    state->owner = owner;
    state->root = std::move(routine);
    // The state lives behind a unique_ptr, so this reference survives growth of the list if the
    // routine starts others. The id is copied because Sweep may free the state.
    RoutineState& ref = *state;
    const RoutineId id = ref.id;
    routines.push_back(std::move(state));
    Resume(ref, ref.root.handle);
    // A routine that ends in its first run is freed here.
    Sweep();
    return id;
}

void RoutineScheduler::Resume(RoutineState& state, std::coroutine_handle<> h) {
    // A running routine can start another, so the outer one is put back afterwards.
    RoutineState* outer = running;
    running = &state;
    state.running = true;
    // Must be cleared before resuming, since the coroutine records its next wait during the call.
    state.wait = {};
    h.resume();
    state.running = false;
    running = outer;
    if (state.root.Done())
        state.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& r : routines) {
        if (r->id == id)
            r->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& r : routines) {
        if (r->owner.Get() == owner || !r->owner)
            r->stopped = true;
    }
    Sweep();
}

bool RoutineScheduler::Ready(const RoutineState& s, Phase phase) const {
    if (s.stopped || s.running)
        return false;
    switch (s.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            // A wait recorded in frame 10 is first met in frame 11, even if the routine began
            // before this phase of frame 10.
            return phase == Phase::AfterUpdate && Time::frameCount() > s.wait.afterFrame;
        case RoutineWait::Kind::GameTime:
            return phase == Phase::AfterUpdate && Time::time() >= s.wait.until;
        case RoutineWait::Kind::RealTime:
            return phase == Phase::AfterUpdate && Time::realtimeSinceStartup() >= s.wait.until;
        case RoutineWait::Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case RoutineWait::Kind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Tick(Phase phase) {
    ++ticking;
    // Routines started while ticking wait for their own first resume, so walk only those present.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines[i];
        Behaviour* owner = s.owner.Get();
        // An inactive owner ends the routine for good; activating it again does not continue it.
        if (owner == nullptr || !owner->gameObject()->activeInHierarchy()) {
            s.stopped = true;
            continue;
        }
        if (Ready(s, phase))
            Resume(s, s.leaf);
    }
    // Lowered before Sweep, which otherwise returns without freeing anything.
    --ticking;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine may stop itself while it runs; its frame is freed only once it has suspended.
    if (ticking > 0)
        return;
    std::erase_if(routines, [](const auto& r) { return r->stopped && !r->running; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(routines.begin(), routines.end(), [](const auto& r) { return !r->stopped; }));
}

double RoutineScheduler::SecondsUntilDue(const FrameClock& clock) const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& r : routines) {
        const Behaviour* owner = r->owner.Get();
        if (r->stopped || owner == nullptr || !owner->gameObject()->activeInHierarchy())
            continue;
        switch (r->wait.kind) {
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::EndOfFrame:
                return 0;
            case RoutineWait::Kind::GameTime:
                // Game time is converted to real seconds: 2 seconds left at a scale of 0.5 take 4.
                // At scale 0 the wait never comes due, so it is passed over.
                if (clock.timeScale > 0)
                    due = std::min(due, (r->wait.until - clock.time) / clock.timeScale);
                break;
            case RoutineWait::Kind::RealTime:
                due = std::min(due, r->wait.until - clock.realtime);
                break;
            case RoutineWait::Kind::None:
                break;
        }
    }
    // An overdue wait gives a negative difference, which is reported as 0.
    return std::max(0.0, due);
}

}  // namespace engine
