// Grows a popup's content from nothing to its full size (uniform scale 1) on an in-out quartic
// timeline, and shrinks it back the same way.
#pragma once

#include <memory>

#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "framework/popups/IPopupAnimation.h"

namespace Quillfen::Popups {

class ScaleTweenPopupAnimation final
    : public IPopupAnimation,
      public std::enable_shared_from_this<ScaleTweenPopupAnimation> {
public:
    ScaleTweenPopupAnimation() = default;
    ~ScaleTweenPopupAnimation() override;

    // Builds the paused, reusable sequence on the popup's content.
    void Init(Popup& popup) override;
    // Shrinks the content to nothing, then grows it; OnAnimationStart follows.
    void PlayForward() override;
    // Shrinks it from wherever it is; OnAnimationEnd follows.
    void PlayBackward() override;
    // Kills the sequence without completing it and forgets both events' listeners.
    void Dispose() override;

    engine::RectTransform* scaleTransform = nullptr;
    float animationDuration = 0.5f;
    engine::SequencePtr animationSequence;

private:
    void StartAnimationCallback();
    void EndAnimationCallback();
    void KillSequence();
};

}  // namespace Quillfen::Popups
