#include "framework/display/CanvasScalerSetter.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/utilities/UIUtilities.h"

namespace Quillfen {

namespace {

// While this object is being activated its children are not yet marked active, so whether a
// scaler below counts as active is read from the objects' own flags up to this one.
bool ActiveBelow(const engine::GameObject* object, const engine::GameObject* top) {
    for (; object != top; object = object->parent()) {
        if (!object->activeSelf())
            return false;
    }
    return true;
}

}  // namespace

void CanvasScalerSetter::Awake() {
    Apply(true);
}

void CanvasScalerSetter::LateUpdate() {
    if (engine::Engine::Current().screenSize != fittedFor)
        Apply(false);
}

void CanvasScalerSetter::Apply(bool whileActivating) {
    fittedFor = engine::Engine::Current().screenSize;
    const float match = UIUtilities::MatchWidthOrHeight();
    std::vector<engine::CanvasScaler*> scalers;
    gameObject()->GetComponentsInChildren(scalers, true);
    for (engine::CanvasScaler* scaler : scalers) {
        const bool active = whileActivating ? ActiveBelow(scaler->gameObject(), gameObject())
                                            : scaler->gameObject()->activeInHierarchy();
        if (active)
            scaler->matchWidthOrHeight = match;
    }
}

}  // namespace Quillfen
