// A world sprite that shows one of two sprites.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace Quillfen {

class SpriteSwap : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> activatedSprite;
    std::shared_ptr<engine::Sprite> deadtivatedSprite;
    // The renderer on this object when left empty.
    engine::Weak<engine::SpriteRenderer> spriteRenderer;

    bool IsActive() const { return isActive; }

    void SetSprite(bool active);

    // The renderer, looked up on this object when none was given; nullptr if it has none.
    engine::SpriteRenderer* GetRenderer();

protected:
    void Start() override;

private:
    bool isActive = false;
};

}  // namespace Quillfen
