// The base of components with a lifecycle. The engine calls, in this order:
//   Awake once when the object is first active, OnEnable each time it becomes active and enabled,
//   Start once before its first Update, then Update and LateUpdate every frame and EndOfFrame
//   after drawing, OnDisable when it stops being active or enabled, OnDestroy at the end of the
//   frame in which it was destroyed. OnApplicationPause and OnApplicationQuit come from the host.
// Routines started on a behaviour stop when its object is deactivated or destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return hasStarted; }

    // Runs the routine at once up to its first wait; it then goes on with the frame clock.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void EndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;

    void InternalAwake() override;
    void InternalActivated() override;
    void InternalDeactivated() override;
    void InternalDestroyed() override;

    bool isEnabled = true;
    bool awoken = false;
    bool hasStarted = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
