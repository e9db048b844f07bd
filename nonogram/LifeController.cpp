/*
 * Keeps two lists of icons: the queue, whose length is the life count, and the spent icons that
 * still hold places in the row. Losing a life moves the front icon from the first list to the
 * second and animates it there. Adding a life removes the spent icons first. The mode switch only
 * shows or hides the panel, and the lists stay as they are.
 */
#include "nonogram/LifeController.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

#include "nonogram/GameController.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

int LifeController::StartLifeCount(int boardWidth) {
    switch (boardWidth) {
        case 10:
            return 3;
        case 15:
            return 5;
        case 20:
            return 6;
        default:
            return 2;
    }
}

void LifeController::Init(int lifeCount) {
    // Leaving the earlier controller first keeps a repeated Init from registering the handler
    // twice.
    if (GameController* previous = subscribedTo.Get())
        previous->lifeModeChangedAction.RemoveOwner(this);
    subscribedTo = gameController;
    gameController->lifeModeChangedAction.Add([this](bool isOn) { OnLifeModeChanged(isOn); }, this);
    // The event reports later switches, so the present mode has to be applied by hand.
    OnLifeModeChanged(NonogramSetting::LifeMode);
    for (engine::GameObject* icon : queueOfLife)
        RemoveIcon(icon);
    queueOfLife.clear();
    ClearSpentLives();
    for (int i = 0; i < lifeCount; ++i)
        AddLife();
}

void LifeController::OnDestroy() {
    if (GameController* controller = subscribedTo.Get())
        controller->lifeModeChangedAction.RemoveOwner(this);
}

void LifeController::OnLifeModeChanged(bool isOn) {
    gameObject()->SetActive(isOn);
}

void LifeController::AddLife() {
    if (!lifeTemplate)
        throw std::logic_error("LifeController: the life icon template is not set");
    // With A spent and B and C left, the row goes from A, B, C to B, C and the new icon.
    ClearSpentLives();
    queueOfLife.push_back(
        lifeTemplate(lifeLayoutGroup != nullptr ? lifeLayoutGroup->gameObject() : gameObject()));
}

void LifeController::LoseLife() {
    if (queueOfLife.empty())
        return;
    engine::GameObject* icon = queueOfLife.front();
    queueOfLife.pop_front();
    spentLives.push_back(icon);
    auto* group = icon->GetComponent<engine::CanvasGroup>();
    if (group == nullptr)
        group = icon->AddComponent<engine::CanvasGroup>();
    engine::UiTweens::Fade(*group, SPENT_ALPHA, SPENT_DURATION)->SetLink(icon);
    engine::RectTransform& rect = icon->transform();
    // The pop takes a third of the time and the return two thirds, about 0.13 s and 0.27 s of 0.4
    // s, so scale and fade end together.
    const float popTime = SPENT_DURATION / 3;
    engine::Tweens::Scale(rect, {SPENT_POP, SPENT_POP, 1}, popTime)
        ->SetLink(icon)
        .OnComplete([&rect, popTime] {
            engine::Tweens::Scale(rect, {1, 1, 1}, 2 * popTime)
                ->SetEase(engine::Ease::InOutQuart)
                .SetLink(rect.gameObject());
        });
}

void LifeController::RemoveIcon(engine::GameObject* icon) {
    // Destroying waits for the end of the frame; hidden now, the icon leaves the row at once.
    icon->SetActive(false);
    engine::GameObject::Destroy(icon);
}

void LifeController::ClearSpentLives() {
    for (engine::GameObject* icon : spentLives)
        RemoveIcon(icon);
    spentLives.clear();
}

}  // namespace Quillfen::Nonogram
