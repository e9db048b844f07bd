// The base of everything that lives in a scene, and the weak handle that refers to it.
// A weak handle reads as empty once its target has been destroyed, so a reference that may
// outlive its target never dangles.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive = false; }

    // True from the moment Destroy was asked for; the object itself goes at the end of the frame.
    bool IsDestroying() const { return destroying; }
    const std::shared_ptr<bool>& AliveFlag() const { return alive; }

protected:
    void MarkDestroying() { destroying = true; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool destroying = false;
};

template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : ptr(target), alive(target ? target->AliveFlag() : nullptr) {}

    T* Get() const { return ptr != nullptr && alive && *alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* ptr = nullptr;
    std::shared_ptr<bool> alive;
};

}  // namespace engine
