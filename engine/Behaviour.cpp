/*
 * Turns activation, enabling and destruction into the lifecycle hooks. The awoken and
 * enabledCalled flags keep Awake to one call and pair each OnEnable with one OnDisable.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (isEnabled == value)
        return;
    isEnabled = value;
    // On an inactive object only the flag changes; InternalActivated reads it later.
    if (!gameObject()->activeInHierarchy() || !awoken)
        return;
    if (value) {
        InternalActivated();
    } else if (enabledCalled) {
        // Cleared before the hook, so a nested call from OnDisable cannot run it twice.
        enabledCalled = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && enabledCalled && !IsDestroying() && !gameObject()->IsDestroying() &&
           gameObject()->activeInHierarchy();
}

void Behaviour::InternalAwake() {
    if (awoken)
        return;
    awoken = true;
    Awake();
}

void Behaviour::InternalActivated() {
    if (!isEnabled || enabledCalled || !awoken)
        return;
    enabledCalled = true;
    OnEnable();
    if (!hasStarted)
        Engine::Current().QueueStart(this);
}

void Behaviour::InternalDeactivated() {
    // Comes before the early return because a disabled behaviour may still have routines:
    // SetEnabled(false) does not stop them.
    StopAllRoutines();
    if (!enabledCalled)
        return;
    enabledCalled = false;
    OnDisable();
}

void Behaviour::InternalDestroyed() {
    StopAllRoutines();
    if (enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
    // A behaviour that never woke gets no OnDestroy.
    if (awoken)
        OnDestroy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!gameObject()->activeInHierarchy() || IsDestroying())
        return 0;
    return Engine::Current().routines.Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    Engine::Current().routines.Stop(id);
}

void Behaviour::StopAllRoutines() {
    if (Engine::Exists())
        Engine::Current().routines.StopAll(this);
}

}  // namespace engine
