#include "framework/display/CanvasScalerSetter.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/display/ScreenShape.h"

namespace Quillfen {

void CanvasScalerSetter::Awake() {
    const float match =
        ScreenShape::IsTallerThan9By16(engine::Engine::Current().screenSize) ? 0 : 1;
    std::vector<engine::CanvasScaler*> scalers;
    gameObject()->GetComponentsInChildren(scalers);
    for (engine::CanvasScaler* scaler : scalers)
        scaler->matchWidthOrHeight = match;
}

}  // namespace Quillfen
