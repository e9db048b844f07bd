// A pool of scene objects made from a prefab; see ScenePool for how they wait and come back.
#pragma once

#include "engine/GameObject.h"
#include "framework/singletons/ScenePool.h"

namespace Quillfen {

class GameObjPool final : public ScenePool<engine::GameObject> {
public:
    using ScenePool::ScenePool;
};

}  // namespace Quillfen
