// The root of every scene's interface: "Canvas", scaled from the 576 x 1024 reference so that
// phones of 9:16 or taller keep the reference width and wider screens keep its height, fitted
// again whenever the screen changes size. On a wider screen the canvas is wider than the
// reference: the background covers all of it, while the screens and popups keep to a portrait
// frame at its centre.
#pragma once

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

struct SceneCanvas {
    static engine::GameObject* Create();
    // A layer over the whole of `parent` for screens or popups; draws in sibling order.
    static engine::GameObject* Layer(engine::GameObject* parent, const char* name);
    // A layer in the portrait frame of `parent` (PortraitFrame); `clip` cuts what it draws and
    // takes to the frame, so screens sliding in and out are not seen beside it.
    enum class Clip { No, Yes };
    static engine::GameObject* Frame(engine::GameObject* parent, const char* name, Clip clip);
};

}  // namespace Quillfen::Palomir
