// The base of a manager that lives as a component on a scene object: `class SoundMgr : public
// MonoSingleton<SoundMgr>`. The manager is either placed in a scene or made on the first read of
// Instance, is initialised once through Init, survives scene loads unless Persistent is false, and
// destroys every other copy of itself with a warning.
//
// Persistent and LazyInit are read by the creation hook (Awake), so a scene that changes them
// builds the object inactive, sets them, then activates it. A manager that overrides a lifecycle
// hook calls the base hook first. The per-type state belongs to one run of the engine and resets
// when the engine shuts down.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "framework/singletons/TypeName.h"

namespace Quillfen {

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    // The kept instance: the first active T found in the loaded scenes, or a new object named
    // after T's qualified name. Null only once the type has been instantiated and its instance
    // destroyed while persistent or while the application quits, so that managers touched during
    // shutdown are not made again.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (!Kept())
            CreateInstance();
        return Kept();
    }

    // An instance has been set up and initialised in this run.
    static bool Instantiated() { return instantiated; }
    // An instance has been told that the application quits.
    static bool AppIsQuitting() { return appIsQuitting; }

    // Called once on the kept instance, after it became the instance; it may read Instance.
    virtual void Init() {}

    bool Persistent = true;
    // True: the object becomes the instance on the first read of Instance. False: it makes
    // itself the instance when it is created.
    bool LazyInit = true;

protected:
    MonoSingleton() = default;

    void OnApplicationQuit() override { appIsQuitting = true; }

    void OnDestroy() override {
        // Only the kept instance lets go of the type: an object that was never the instance
        // must not take the real one with it.
        if (!imFirstSingleton || Kept() != Self())
            return;
        instance = nullptr;
        if (!appIsQuitting && !Persistent)
            instantiated = false;
    }

    void Awake() override {
        if (instantiated || (Kept() != nullptr && Kept() != Self())) {
            imFirstSingleton = false;
            WarnDuplicates();
            engine::GameObject::Destroy(gameObject());
            return;
        }
        if (!LazyInit)
            CreateInstance();
        if (Persistent)
            engine::GameObject::DontDestroyOnLoad(gameObject());
    }

private:
    // Callers from Instance hold the lock; the creation hook calls it without, as it runs inside
    // a creation or a scene build on the main thread.
    static void CreateInstance() {
        if (instantiated)
            return;
        std::vector<T*> found = engine::Engine::Current().FindObjectsOfType<T>();
        // A copy already on its way out would leave the type with no instance at the end of
        // the frame.
        std::erase_if(found, [](T* t) { return t->gameObject()->IsDestroying(); });
        if (!found.empty()) {
            if (found.size() > 1)
                WarnDuplicates();
            for (size_t i = 1; i < found.size(); ++i) {
                static_cast<MonoSingleton*>(found[i])->imFirstSingleton = false;
                engine::GameObject::Destroy(found[i]->gameObject());
            }
            instance = found.front();
        } else {
            T* created =
                engine::GameObject::Create(QualifiedTypeName<T>())->template AddComponent<T>();
            // A manager whose LazyInit defaults to false has made and initialised itself inside
            // AddComponent already; initialising it again would run its set-up twice.
            if (instantiated)
                return;
            instance = created;
        }
        Kept()->Init();
        instantiated = true;
    }

    static void WarnDuplicates() {
        engine::Log::Warning("There is more than one instance of Singleton of type \"" +
                             QualifiedTypeName<T>() +
                             "\". Keeping the first one. Destroying the others.");
    }

    static T* Kept() { return instance.Get().Get(); }
    T* Self() { return static_cast<T*>(this); }

    static inline engine::RunLocal<engine::Weak<T>> instance;
    static inline std::recursive_mutex syncobj;
    static inline engine::RunLocal<bool> instantiated = false;
    static inline engine::RunLocal<bool> appIsQuitting = false;

    bool imFirstSingleton = true;
};

}  // namespace Quillfen
