// The base of a plain manager with no scene object: `class SaveMgr : public Singleton<SaveMgr>`
// with a private parameterless constructor and `friend class Singleton<SaveMgr>;`. The instance is
// made on the first read of Instance. A class with a public default, copy or move constructor
// could be made from outside, so every read of its Instance throws std::logic_error instead.
//
// An instance made while an engine runs belongs to that run and is deleted when the engine shuts
// down; one made with no engine lives until the process ends.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/Engine.h"
#include "framework/singletons/TypeName.h"

template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (!instance)
            CreateInstance();
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // The traits check access as from outside the class, so befriending Singleton<T> does not
    // hide a public constructor.
    static constexpr bool HAS_PUBLIC_CTOR = std::is_default_constructible_v<T> ||
                                            std::is_copy_constructible_v<T> ||
                                            std::is_move_constructible_v<T>;

    static void CreateInstance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (instance)
            return;
        if constexpr (HAS_PUBLIC_CTOR) {
            throw std::logic_error(
                Quillfen::SimpleTypeName<T>() +
                " has at least one accesible ctor making it impossible to enforce singleton "
                "behaviour");
        } else {
            instance.reset(new T());
            if (engine::Engine::Exists()) {
                engine::Engine::Current().AtShutdown([] { instance.reset(); });
            }
        }
    }

    static inline std::unique_ptr<T> instance;
    static inline std::recursive_mutex syncobj;
};
