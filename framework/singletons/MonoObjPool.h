// A pool of scene objects handled through one of their components; see ScenePool for how they
// wait and come back.
#pragma once

#include <type_traits>

#include "engine/Component.h"
#include "framework/singletons/ScenePool.h"

namespace Quillfen {

template <typename T>
class MonoObjPool final : public ScenePool<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "MonoObjPool holds components");

public:
    using ScenePool<T>::ScenePool;

    // Takes every lent object back, newest first, as ReturnAllObjectsToPool does.
    void PushUsingItems() {
        while (!this->usingItems.empty()) {
            T* item = this->Get(this->usingItems.back());
            this->usingItems.pop_back();
            if (item != nullptr)
                this->Push(item);
        }
    }
};

}  // namespace Quillfen
