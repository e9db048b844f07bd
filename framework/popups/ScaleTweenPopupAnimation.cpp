#include "framework/popups/ScaleTweenPopupAnimation.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "framework/popups/Popup.h"

namespace Quillfen::Popups {

ScaleTweenPopupAnimation::~ScaleTweenPopupAnimation() {
    KillSequence();
}

// The scale tween keeps the tween facility's default ease inside the sequence's in-out quartic.
// Nothing links the sequence to the popup's object: the tween stops touching the content once
// that is destroyed, and the popup disposes the animation when it goes.
void ScaleTweenPopupAnimation::Init(Popup& popup) {
    if (popup.content == nullptr) {
        throw std::invalid_argument("popup \"" + popup.popupID + "\" has no content to scale");
    }
    KillSequence();
    scaleTransform = popup.content;
    animationSequence = engine::Sequence::Create();
    animationSequence->Append(engine::Tweens::Scale(*scaleTransform, {1, 1, 1}, animationDuration));
    animationSequence->SetEase(engine::Ease::InOutQuart)
        .SetAutoKill(false)
        .OnComplete([this] { StartAnimationCallback(); })
        .OnRewind([this] { EndAnimationCallback(); });
    animationSequence->Pause();
}

void ScaleTweenPopupAnimation::PlayForward() {
    if (!animationSequence)
        return;
    scaleTransform->localScale = {0, 0, 0};
    animationSequence->PlayForward();
}

void ScaleTweenPopupAnimation::PlayBackward() {
    if (animationSequence)
        animationSequence->PlayBackwards();
}

void ScaleTweenPopupAnimation::Dispose() {
    KillSequence();
    OnAnimationStart.Clear();
    OnAnimationEnd.Clear();
}

// A listener may give the popup a new animation and so drop this one while it is being raised.
void ScaleTweenPopupAnimation::StartAnimationCallback() {
    const auto keepAlive = weak_from_this().lock();
    OnAnimationStart.Invoke();
}

void ScaleTweenPopupAnimation::EndAnimationCallback() {
    const auto keepAlive = weak_from_this().lock();
    OnAnimationEnd.Invoke();
}

void ScaleTweenPopupAnimation::KillSequence() {
    if (animationSequence)
        animationSequence->Kill(false);
    animationSequence = nullptr;
}

}  // namespace Quillfen::Popups
