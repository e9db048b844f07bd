// Runs the routines of one engine: starts them, resumes their waits at the right point of the
// frame, and stops them with their behaviour.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;
struct FrameClock;

struct RoutineState {
    RoutineId id = 0;
    Weak<Behaviour> owner;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    RoutineId Start(Behaviour* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* owner);
    // Resumes every routine whose wait is over at this point of the frame.
    void Tick(Phase phase);
    size_t Count() const;
    // Real seconds from the clock's present until the first wait is over: 0 for a routine
    // waiting for the next frame or the end of one; infinity when none waits (or game time
    // stands still).
    double SecondsUntilDue(const FrameClock& clock) const;

    // The routine being resumed right now; awaitables record their wait on it.
    static RoutineState* Running();

private:
    void Resume(RoutineState& state, std::coroutine_handle<> h);
    bool Ready(const RoutineState& state, Phase phase) const;
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> routines;
    RoutineId lastId = 0;
    int ticking = 0;
};

}  // namespace engine
