// A pool of objects reused last in, first out. Idle objects wait on a stack that the pool owns;
// lent objects are listed oldest first until the caller pushes them back. The pool
// makes objects through its factory only when none is waiting, with no upper limit. Building
// the pool makes nothing, and destroying it leaves the objects alone: Dispose is explicit.
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/singletons/IObjectFactory.h"
#include "framework/singletons/IObjectPool.h"
#include "framework/singletons/PoolData.h"
#include "framework/singletons/TypeName.h"

namespace Quillfen {

template <typename T>
class ObjectPool : public IObjectPool<T> {
public:
    // Throws std::invalid_argument without a factory.
    ObjectPool(std::unique_ptr<IObjectFactory<T>> objectFactory, PoolData data)
        : factory(std::move(objectFactory)), poolData(data) {
        if (!factory)
            throw std::invalid_argument("an object pool needs a factory");
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() override = default;

    // The object pushed last, or a new one from the factory; it is lent from now on.
    T* Pop() override {
        T* item = nullptr;
        while (item == nullptr && !waitingItems.empty()) {
            item = Get(waitingItems.back());
            waitingItems.pop_back();
        }
        if (item == nullptr)
            item = CreateItem();
        usingItems.push_back(item);
        return item;
    }

    // Takes the item back, whether or not this pool lent it. An item that is already waiting is
    // refused with a warning: taking it twice would lend it to two users later.
    void Push(T* item) override { TakeBack(item); }

    // Pushes the newest lent object first, so the oldest one ends on top of the stack.
    void ReturnAllObjectsToPool() override {
        while (!usingItems.empty()) {
            T* last = Get(usingItems.back());
            if (last == nullptr) {
                usingItems.pop_back();
                continue;
            }
            Push(last);
        }
    }

    void DisposeAll() override {}
    virtual void Dispose() { DisposeAll(); }

protected:
    // Scene objects are held weakly, so one destroyed with its parent is dropped instead of
    // being lent out again.
    using Ref = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Weak<T>, T*>;

    static T* Get(const Ref& ref) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return ref.Get();
        } else {
            return ref;
        }
    }

    // The work of Push; false when the item was refused (null, or already waiting).
    bool TakeBack(T* item) {
        if (item == nullptr)
            return false;
        const bool waiting = std::any_of(waitingItems.begin(), waitingItems.end(),
                                         [item](const Ref& ref) { return Get(ref) == item; });
        if (waiting) {
            engine::Log::Warning("ObjectPool<" + SimpleTypeName<T>() +
                                 ">: an object that is already waiting in the pool was pushed "
                                 "again; the second push is refused");
            return false;
        }
        auto lent = std::find(usingItems.begin(), usingItems.end(), item);
        if (lent != usingItems.end())
            usingItems.erase(lent);
        waitingItems.push_back(item);
        return true;
    }

    // Throws std::logic_error when the factory makes nothing.
    T* CreateItem() {
        T* item = factory->Create();
        if (item == nullptr)
            throw std::logic_error("the pool's factory made no object");
        return item;
    }

    std::unique_ptr<IObjectFactory<T>> factory;
    PoolData poolData;
    // Used as a stack: the last element is the top.
    std::vector<Ref> waitingItems;
    std::list<Ref> usingItems;
};

}  // namespace Quillfen
