// Slides a popup's content in from off screen to the centre (anchored position 0, 0) with an
// overshoot (OutBack), and back out the same way. The start lies one screen width and height
// away in the units of the canvas that holds the content, on the sides named by the flags.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "framework/popups/IPopupAnimation.h"

namespace Quillfen::Popups {

class MoveTweenPopupAnimation final : public IPopupAnimation,
                                      public std::enable_shared_from_this<MoveTweenPopupAnimation> {
public:
    // Flags. LeftToCenter wins over RightToCenter and BottonToCenter over TopToCenter.
    enum class MoveDirection : int {
        None = 0,
        LeftToCenter = 1,
        RightToCenter = 2,
        TopToCenter = 4,
        BottonToCenter = 8,
    };
    friend constexpr MoveDirection operator|(MoveDirection a, MoveDirection b) {
        return static_cast<MoveDirection>(static_cast<int>(a) | static_cast<int>(b));
    }

    explicit MoveTweenPopupAnimation(MoveDirection moveDirection, float animationDuration = 0.5f)
        : animationDuration(animationDuration), moveDirection(moveDirection) {}
    ~MoveTweenPopupAnimation() override;

    // Builds the paused, reusable sequence on the popup's content; it dies with the popup's
    // object.
    void Init(Popup& popup) override;
    // Puts the content at its start, then slides it in; OnAnimationStart follows the arrival.
    void PlayForward() override;
    // Puts the content at the centre, then slides it back out; OnAnimationEnd follows.
    void PlayBackward() override;
    // Kills the sequence without completing it and forgets both events' listeners.
    void Dispose() override;

    engine::RectTransform* targetTransform = nullptr;
    float animationDuration;
    MoveDirection moveDirection;
    engine::SequencePtr animationSequence;

private:
    engine::Vector2 CalculateStartPosInDirection(MoveDirection direction) const;
    void StartAnimationCallback();
    void EndAnimationCallback();
    void KillSequence();
};

}  // namespace Quillfen::Popups
