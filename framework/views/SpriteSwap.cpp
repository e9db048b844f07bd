/*
 * Swaps the sprite on a renderer and keeps the chosen state in isActive. Start derives that state
 * from the sprite already showing, SetSprite changes both, and each finds the renderer through
 * GetRenderer, which searches this object when the weak reference is empty.
 */
#include "framework/views/SpriteSwap.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quillfen {

engine::SpriteRenderer* SpriteSwap::GetRenderer() {
    if (!spriteRenderer)
        spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    return spriteRenderer.Get();
}

void SpriteSwap::Start() {
    engine::SpriteRenderer* renderer = GetRenderer();
    // Without a renderer the state starts as inactive.
    isActive = renderer != nullptr && renderer->sprite == activatedSprite;
}

void SpriteSwap::SetSprite(bool active) {
    isActive = active;
    engine::SpriteRenderer* renderer = GetRenderer();
    if (renderer == nullptr) {
        engine::Log::Warning("SpriteSwap on \"" + gameObject()->name +
                             "\" has no sprite renderer to show");
        return;
    }
    renderer->sprite = active ? activatedSprite : deadtivatedSprite;
}

}  // namespace Quillfen
