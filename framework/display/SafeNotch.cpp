/*
 * Compares heights only, so a safe area narrowed just at the sides does not count.
 */
#include "framework/display/SafeNotch.h"

#include "engine/Engine.h"

namespace Quillfen {

bool SafeNotch::IsIOSNotchDesign() {
    const engine::Engine& engine = engine::Engine::Current();
    return engine.safeArea().height < static_cast<float>(engine.screenSize.y);
}

}  // namespace Quillfen
