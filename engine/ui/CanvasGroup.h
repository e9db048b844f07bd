// Settings for a whole subtree: its alpha multiplies into everything drawn below it, and it can
// stop the subtree's buttons from reacting (interactable) or its graphics from taking pointer hits
// at all (blocksRaycasts), so that the pointer reaches what lies behind. A group with
// ignoreParentGroups starts afresh instead of inheriting from the groups above it.
#pragma once

#include "engine/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The alpha of what it draws, under a parent alpha.
    float Applied(float parentAlpha) const;

    // Whether the groups at and above `object` let its selectables react.
    static bool AllowsInteraction(const GameObject* object);
    // Whether the groups at and above `object` let its graphics take hits.
    static bool AllowsRaycasts(const GameObject* object);
    // The alpha the groups at and above `object` give what it draws.
    static float AlphaAt(const GameObject* object);

private:
    void Draw(DrawContext& ctx) override;
};

}  // namespace engine
