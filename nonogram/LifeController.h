// The lives of life mode, shown as icons in a row: the number of icons is the number of lives.
// Every wrong fill costs the oldest icon; the game controller fails the puzzle when none is left.
// The panel, which is this component's own object, is shown only in life mode, and switching
// modes never changes the count.
#pragma once

#include <deque>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Quillfen::Nonogram {

class GameController;

class LifeController : public engine::Behaviour {
public:
    // Builds a fresh life icon under `parent`.
    using Prefab = std::function<engine::GameObject*(engine::GameObject* parent)>;

    GameController* gameController = nullptr;
    Prefab lifeTemplate;
    // Lays the icons out in creation order.
    engine::RectTransform* lifeLayoutGroup = nullptr;
    // Oldest first.
    std::deque<engine::GameObject*> queueOfLife;

    // The lives a new puzzle starts with, by board width: 10 -> 3, 15 -> 5, 20 -> 6, else 2.
    static int StartLifeCount(int boardWidth);

    int LifeCount() const { return static_cast<int>(queueOfLife.size()); }

    // Follows the game controller's life-mode switch, applies the present mode and shows
    // `lifeCount` icons (replacing any shown before).
    void Init(int lifeCount);
    void OnLifeModeChanged(bool isOn);
    // Adds an icon at the end of the row.
    void AddLife();
    // Takes the oldest icon away; with none left nothing happens.
    void LoseLife();

protected:
    void OnDestroy() override;

private:
    engine::Weak<GameController> subscribedTo;
};

}  // namespace Quillfen::Nonogram
