/*
 * Combines the groups at and above an object into one answer: whether they allow input, or how
 * opaque the object is. The input checks climb from the object and end at the first refusal. Alpha
 * is gathered from the root down, with the same step that drawing applies to its context.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
template <typename Flag>
bool Allows(const GameObject* object, Flag flag) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (g == nullptr || !g->isActiveAndEnabled())
                continue;
            if (!flag(*g))
                return false;
            // The climb stops only after this object's other groups are asked, so a refusal from
            // one of them still counts.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            return true;
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    return Allows(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    return Allows(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        chain.push_back(o);
    float alpha = 1;
    // Root first, because a group that ignores its parents replaces the alpha gathered so far: 0.5
    // then 0.4 gives 0.2, or 0.4 if the second ignores parents.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (auto& c : (*it)->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group != nullptr && group->enabled())
                alpha = group->Applied(alpha);
        }
    }
    return alpha;
}

float CanvasGroup::Applied(float parentAlpha) const {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    return ignoreParentGroups ? a : parentAlpha * a;
}

void CanvasGroup::Draw(DrawContext& ctx) {
    if (isActiveAndEnabled())
        ctx.alpha = Applied(ctx.alpha);
}

}  // namespace engine
