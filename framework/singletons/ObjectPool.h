// A pool of objects reused last in, first out. Idle objects wait on a stack that the pool owns;
// lent objects are listed oldest first until the caller pushes them back, once each. The pool
// makes objects through its factory only when none is waiting, with no upper limit. Building
// the pool makes nothing, and destroying it leaves the objects alone: Dispose is explicit.
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <stack>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "framework/singletons/IObjectFactory.h"
#include "framework/singletons/IObjectPool.h"
#include "framework/singletons/PoolData.h"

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
            item = Get(waitingItems.top());
            waitingItems.pop();
        }
        if (item == nullptr)
            item = CreateItem();
        usingItems.push_back(item);
        return item;
    }

    // Takes the item back, whether or not this pool lent it.
    void Push(T* item) override {
        if (item == nullptr)
            return;
        auto lent = std::find(usingItems.begin(), usingItems.end(), item);
        if (lent != usingItems.end())
            usingItems.erase(lent);
        waitingItems.push(item);
    }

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

    // Throws std::logic_error when the factory makes nothing.
    T* CreateItem() {
        T* item = factory->Create();
        if (item == nullptr)
            throw std::logic_error("the pool's factory made no object");
        return item;
    }

    std::unique_ptr<IObjectFactory<T>> factory;
    PoolData poolData;
    std::stack<Ref, std::vector<Ref>> waitingItems;
    std::list<Ref> usingItems;
};

}  // namespace Quillfen
