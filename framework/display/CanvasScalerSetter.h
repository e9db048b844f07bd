// Once, when created, makes every active canvas scaler in its object and below follow the width
// on screens of 9:16 or narrower (match 0) and the height on wider ones (match 1). So tall phones
// keep the reference width and gain height, and wide screens keep the reference height.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen {

class CanvasScalerSetter : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace Quillfen
