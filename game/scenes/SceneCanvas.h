// The root of every scene's interface: "Canvas", scaled from the 576 x 1024 reference so that
// phones of 9:16 or taller keep the reference width and wider screens keep its height.
#pragma once

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

struct SceneCanvas {
    static engine::GameObject* Create();
    // A layer over the whole of `parent` for screens or popups; draws in sibling order.
    static engine::GameObject* Layer(engine::GameObject* parent, const char* name);
};

}  // namespace Quillfen::Palomir
