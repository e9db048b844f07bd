// A value that belongs to one run of the engine, for class-level state (static storage only): it
// starts at its initial value, and the run in which it was changed puts it back when the engine
// shuts down, so the next run starts afresh. The first change in a run registers that reset with
// the running engine, once; a change made while no engine runs belongs to no run and stays.
//
// Reading (Get, the conversion, the const operators) never registers; assigning and every
// non-const access do, as they may change the value. Main thread only.
//
//     static inline RunLocal<bool> LifeMode = false;
//     if (LifeMode) ...; LifeMode = true;
//     static inline RunLocal<Event<int>> changed;  changed->Add(...);
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// The one door to the engine's shutdown for RunLocal.
class RunLocalHook {
    template <typename T>
    friend class RunLocal;

    // Calls `reset` when the running engine shuts down; false, keeping nothing, when none runs.
    static bool AtRunEnd(std::function<void()> reset);
};

template <typename T>
class RunLocal {
public:
    // Goes back to T{} (an event to no listeners, a pointer to nothing).
    constexpr RunLocal() : restore([](RunLocal& r) { r.value = T{}; }) {}
    // Goes back to a copy of `initialValue`.
    constexpr RunLocal(T initialValue)
        : initial(initialValue),
          value(std::move(initialValue)),
          restore([](RunLocal& r) { r.value = r.initial; }) {}
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }

    // The value to change in place.
    T& Change() {
        if (!registered)
            registered = RunLocalHook::AtRunEnd([this] { Reset(); });
        return value;
    }
    T* operator->() { return &Change(); }
    RunLocal& operator=(T next) {
        Change() = std::move(next);
        return *this;
    }

    template <typename U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, RunLocal> &&
             requires(const T& t, const U& u) {
                 { t == u } -> std::convertible_to<bool>;
             }) friend bool
    operator==(const RunLocal& a, const U& b) {
        return a.value == b;
    }

private:
    void Reset() {
        restore(*this);
        registered = false;
    }

    T initial{};
    T value{};
    // Set by the constructor, so a type that cannot be copied never needs its copy.
    void (*restore)(RunLocal&);
    bool registered = false;
};

}  // namespace engine
