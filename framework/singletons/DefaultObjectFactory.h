// Makes plain objects with their parameterless constructor. The factory owns what it makes, so
// the objects live as long as the factory (and the pool that holds it). Scene objects come from
// InstantiateObjectFactory instead.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "framework/singletons/IObjectFactory.h"

namespace Quillfen {

template <typename T>
class DefaultObjectFactory final : public IObjectFactory<T> {
    static_assert(!std::is_base_of_v<engine::Object, T>,
                  "scene objects belong to their scene; use InstantiateObjectFactory");

public:
    T* Create() override { return made.emplace_back(std::make_unique<T>()).get(); }

private:
    std::vector<std::unique_ptr<T>> made;
};

}  // namespace Quillfen
