// Makes every active canvas scaler in its object and below follow the width on screens of 9:16
// or narrower (match 0) and the height on wider ones (match 1): when created, and again whenever
// the screen changes size (a window resized or made full screen, a phone turned), before that
// frame is laid out. So tall phones keep the reference width and gain height, and wide screens
// keep the reference height.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace Quillfen {

class CanvasScalerSetter : public engine::Behaviour {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply(bool whileActivating);

    engine::Vector2Int fittedFor{-1, -1};
};

}  // namespace Quillfen
