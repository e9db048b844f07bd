/*
 * Drives one reusable tween sequence in both directions. Init builds it paused, PlayForward and
 * PlayBackward place the content and run it, and its complete and rewind callbacks raise
 * OnAnimationStart and OnAnimationEnd. Before Init and after Dispose there is no sequence, and
 * both plays do nothing.
 */
#include "framework/popups/MoveTweenPopupAnimation.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/popups/Popup.h"
#include "framework/utilities/UIUtilities.h"

namespace Quillfen::Popups {

namespace {
bool Has(MoveTweenPopupAnimation::MoveDirection flags,
         MoveTweenPopupAnimation::MoveDirection flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}
}  // namespace

// The sequence's callbacks hold a raw this, so it must not outlive the animation.
MoveTweenPopupAnimation::~MoveTweenPopupAnimation() {
    KillSequence();
}

void MoveTweenPopupAnimation::Init(Popup& popup) {
    // Checked before the old sequence is killed, so a failed Init leaves the earlier setup as it
    // was.
    if (popup.content == nullptr) {
        throw std::invalid_argument("popup \"" + popup.popupID + "\" has no content to move");
    }
    KillSequence();
    targetTransform = popup.content;
    engine::TweenPtr move = engine::Tweens::AnchorPos(*targetTransform, {0, 0}, animationDuration);
    move->SetEase(engine::Ease::OutBack);
    animationSequence = engine::Sequence::Create();
    animationSequence->Append(move);
    // Without this the sequence would not be kept after its forward play, and the closing needs it
    // again.
    animationSequence->SetAutoKill(false)
        .SetLink(popup.gameObject())
        .OnComplete([this] { StartAnimationCallback(); })
        .OnRewind([this] { EndAnimationCallback(); });
    animationSequence->Pause();
}

void MoveTweenPopupAnimation::PlayForward() {
    if (!animationSequence)
        return;
    // Init gives the tween only its end, {0, 0}, so the start is set here. It is worked out anew
    // at each opening and follows the current canvas size and moveDirection.
    targetTransform->anchoredPosition = CalculateStartPosInDirection(moveDirection);
    animationSequence->PlayForward();
}

void MoveTweenPopupAnimation::PlayBackward() {
    if (!animationSequence)
        return;
    targetTransform->anchoredPosition = {0, 0};
    animationSequence->PlayBackwards();
}

void MoveTweenPopupAnimation::Dispose() {
    KillSequence();
    OnAnimationStart.Clear();
    OnAnimationEnd.Clear();
}

// The axes are independent, so flags combine into diagonals: LeftToCenter | TopToCenter on a 576 x
// 1024 canvas starts at (-576, 1024). None starts at the centre, with no visible travel.
engine::Vector2 MoveTweenPopupAnimation::CalculateStartPosInDirection(
    MoveDirection direction) const {
    const float w = UIUtilities::GetScreenWidth(*targetTransform);
    const float h = UIUtilities::GetScreenHeight(*targetTransform);
    engine::Vector2 start{0, 0};
    if (Has(direction, MoveDirection::LeftToCenter)) {
        start.x = -w;
    } else if (Has(direction, MoveDirection::RightToCenter)) {
        start.x = w;
    }
    if (Has(direction, MoveDirection::BottonToCenter)) {
        start.y = -h;
    } else if (Has(direction, MoveDirection::TopToCenter)) {
        start.y = h;
    }
    return start;
}

// A listener may give the popup a new animation and so drop this one while it is being raised.
void MoveTweenPopupAnimation::StartAnimationCallback() {
    // This holds the animation only if a shared_ptr owns it; otherwise the lock gives null.
    const auto keepAlive = weak_from_this().lock();
    OnAnimationStart.Invoke();
}

void MoveTweenPopupAnimation::EndAnimationCallback() {
    const auto keepAlive = weak_from_this().lock();
    OnAnimationEnd.Invoke();
}

void MoveTweenPopupAnimation::KillSequence() {
    if (animationSequence)
        animationSequence->Kill(false);
    animationSequence = nullptr;
}

}  // namespace Quillfen::Popups
