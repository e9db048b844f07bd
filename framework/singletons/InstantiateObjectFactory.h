// Makes scene objects from a prefab: a function that builds a fresh object tree under the given
// parent, with the prefab's own local placement, wires the references inside it and returns the
// object (or component) that the pool keeps. If the parent has been destroyed the tree is built
// as a root of the active scene.
#pragma once

#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/singletons/IObjectFactory.h"

namespace Quillfen {

template <typename T>
class InstantiateObjectFactory final : public IObjectFactory<T> {
public:
    using Prefab = std::function<T*(engine::GameObject* parent)>;

    InstantiateObjectFactory(Prefab prefab, engine::GameObject* parentObject)
        : originObject(std::move(prefab)), parent(parentObject) {}

    T* Create() override { return originObject(parent.Get()); }

private:
    Prefab originObject;
    engine::Weak<engine::GameObject> parent;
};

}  // namespace Quillfen
