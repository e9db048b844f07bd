// The common part of the pools of scene objects (GameObjPool and MonoObjPool): the pool makes
// initCount objects when it is built; waiting objects sit inactive under the item parent, and a
// popped object is activated where it is. DisposeAll destroys the waiting and the lent objects;
// the pool stays usable and makes new objects afterwards.
#pragma once

#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/singletons/IObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"
#include "framework/singletons/ObjectPool.h"

namespace Quillfen {

template <typename T>
class ScenePool : public ObjectPool<T> {
public:
    // A factory error passes to the caller.
    ScenePool(std::unique_ptr<IObjectFactory<T>> objectFactory, ObjPoolData data)
        : ObjectPool<T>(std::move(objectFactory), data), itemParent(data.itemParent) {
        for (int i = 0; i < data.initCount; ++i)
            Push(this->CreateItem());
    }

    T* Pop() override {
        T* item = ObjectPool<T>::Pop();
        SceneObjectOf(item)->SetActive(true);
        return item;
    }

    // Pops an object and returns its component of type U (null if it has none).
    template <typename U>
    U* Pop() {
        return SceneObjectOf(Pop())->template GetComponent<U>();
    }

    // Moves the object under the item parent, keeping its local placement, and deactivates it.
    void Push(T* item) override {
        if (!this->TakeBack(item))
            return;
        engine::GameObject* object = SceneObjectOf(item);
        object->SetParent(itemParent.Get(), false);
        object->SetActive(false);
    }

    void DisposeAll() override {
        while (!this->waitingItems.empty()) {
            if (T* item = this->Get(this->waitingItems.back())) {
                engine::GameObject::Destroy(SceneObjectOf(item));
            }
            this->waitingItems.pop_back();
        }
        while (!this->usingItems.empty()) {
            if (T* item = this->Get(this->usingItems.back())) {
                engine::GameObject::Destroy(SceneObjectOf(item));
            }
            this->usingItems.pop_back();
        }
    }

protected:
    static engine::GameObject* SceneObjectOf(engine::GameObject* object) { return object; }
    static engine::GameObject* SceneObjectOf(engine::Component* component) {
        return component->gameObject();
    }

    engine::Weak<engine::GameObject> itemParent;
};

}  // namespace Quillfen
