// Settings of a scene pool: the count made in advance and the parent under which waiting
// objects are held.
#pragma once

#include "engine/GameObject.h"
#include "framework/singletons/PoolData.h"

namespace Quillfen {

struct ObjPoolData : PoolData {
    ObjPoolData(engine::GameObject* parent, int count) : PoolData{count}, itemParent(parent) {}

    engine::GameObject* itemParent = nullptr;
};

}  // namespace Quillfen
