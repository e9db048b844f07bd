/*
 * Keeps one icon per life in a queue, adding at the back and taking from the front. Init
 * subscribes to the life-mode event, shows or hides the panel, and then rebuilds the queue.
 */
#include "nonogram/LifeController.h"

#include <stdexcept>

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
    // Leaving the earlier controller first keeps a repeated Init from subscribing twice.
    if (GameController* previous = subscribedTo.Get())
        previous->lifeModeChangedAction.RemoveOwner(this);
    subscribedTo = gameController;
    gameController->lifeModeChangedAction.Add([this](bool isOn) { OnLifeModeChanged(isOn); }, this);
    // The event tells only of later switches, so the present mode is applied by hand.
    OnLifeModeChanged(NonogramSetting::LifeMode);
    // Old icons go first, so that exactly lifeCount remain.
    while (!queueOfLife.empty())
        LoseLife();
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
    queueOfLife.push_back(
        lifeTemplate(lifeLayoutGroup != nullptr ? lifeLayoutGroup->gameObject() : gameObject()));
}

void LifeController::LoseLife() {
    if (queueOfLife.empty())
        return;
    engine::GameObject* icon = queueOfLife.front();
    // Popped before the object is destroyed, so LifeCount is right at once.
    queueOfLife.pop_front();
    // Destroying waits for the end of the frame; hidden now, the icon leaves the row at once.
    icon->SetActive(false);
    engine::GameObject::Destroy(icon);
}

}  // namespace Quillfen::Nonogram
