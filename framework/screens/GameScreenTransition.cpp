/*
 * Switches screens by entering the new one first, so both are active while two position tweens of
 * equal length run. The old screen's tween ends by exiting it and restoring input, and the new
 * screen's tween ends by clearing isAnimating, which guards against overlapping switches. The
 * callbacks hold weak references and copied values, since they run after SwitchScreen has
 * returned.
 */
#include "framework/screens/GameScreenTransition.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillfen::GameScreens {

namespace {

engine::Weak<engine::CanvasGroup> GroupOf(GameScreen* screen) {
    return screen != nullptr ? screen->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Does nothing for a screen without a canvas group, or once the group has been destroyed.
void SetBlocksRaycasts(const engine::Weak<engine::CanvasGroup>& group, bool blocks) {
    if (engine::CanvasGroup* g = group.Get())
        g->blocksRaycasts = blocks;
}

}  // namespace

void GameScreenTransition::SwitchScreen(const std::string& screenID, XMoveDir xMoveDir,
                                        YMoveDir yMoveDir, float animationDuration,
                                        const StateMachine::StateArgs& exitParams,
                                        const StateMachine::StateArgs& enterParams) {
    if (isAnimating)
        return;
    // An unknown id throws here, before anything has changed.
    screenController->StateMachine().GetStateInRegisteredStates(screenID);
    // Set before Enter, so an enter listener that calls SwitchScreen again is turned away by the
    // check above.
    isAnimating = true;
    // Read before Enter, which makes the new screen the current one.
    GameScreen* old = screenController->GetCurrentScreen();
    screenController->Enter(screenID, enterParams);
    GameScreen* next = screenController->GetCurrentScreen();
    // Sliding the current screen out and in at once would end by exiting it and leave nothing
    // on screen.
    if (next == old) {
        isAnimating = false;
        return;
    }

    const engine::Weak<engine::CanvasGroup> oldGroup = GroupOf(old);
    const engine::Weak<engine::CanvasGroup> nextGroup = GroupOf(next);
    SetBlocksRaycasts(oldGroup, false);
    SetBlocksRaycasts(nextGroup, false);

    // Right with None gives (768, 0): the new screen moves from x = 768 to 0 while the old one
    // moves from 0 to -768. None on both axes gives no movement, yet the old screen is still
    // exited after the duration.
    const engine::Vector2 offset{SLIDE_WIDTH * static_cast<float>(xMoveDir),
                                 SLIDE_HEIGHT * static_cast<float>(yMoveDir)};
    // The callbacks run frames later; the transition or a screen may be gone by then.
    const engine::Weak<GameScreenTransition> self(this);

    if (old != nullptr) {
        engine::RectTransform& oldRect = old->transform();
        oldRect.anchoredPosition = {0, 0};
        // Copied so that the callback can exit by id without touching the screen object.
        const std::string oldId = old->ID();
        engine::Tweens::AnchorPos(oldRect, {-offset.x, -offset.y}, animationDuration)
            ->OnComplete([self, oldId, exitParams, oldGroup, nextGroup] {
                if (GameScreenTransition* transition = self.Get())
                    transition->screenController->Exit(oldId, exitParams);
                SetBlocksRaycasts(oldGroup, true);
                SetBlocksRaycasts(nextGroup, true);
            });
    }

    engine::RectTransform& nextRect = next->transform();
    nextRect.anchoredPosition = offset;
    // With an old screen, its callback gives input back to both groups after the exit; with none,
    // the new screen's own callback has to do it.
    const bool hadOld = old != nullptr;
    engine::Tweens::AnchorPos(nextRect, {0, 0}, animationDuration)
        ->OnComplete([self, hadOld, nextGroup] {
            if (GameScreenTransition* transition = self.Get())
                transition->isAnimating = false;
            if (!hadOld)
                SetBlocksRaycasts(nextGroup, true);
        });
}

}  // namespace Quillfen::GameScreens
