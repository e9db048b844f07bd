// The lives of life mode, shown as icons in a row: the number of icons in the queue is the number
// of lives. Every wrong fill costs the oldest icon; the game controller fails the puzzle when none
// is left. A lost icon leaves the queue at once but keeps its place in the row, popping and
// fading to a faint spent heart, so the others do not move; lives added later take the spent
// icons' places. The panel, which is this component's own object, is shown only in life mode, and
// switching modes never changes the count.
#pragma once

#include <deque>
#include <functional>
#include <vector>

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
    // Lost icons still in the row, in the order they were lost.
    std::vector<engine::GameObject*> spentLives;

    // How a lost icon ends: its alpha, after popping up to SPENT_POP times its size and back
    // within SPENT_DURATION seconds.
    static constexpr float SPENT_ALPHA = 0.25f;
    static constexpr float SPENT_POP = 1.35f;
    static constexpr float SPENT_DURATION = 0.4f;

    // The lives a new puzzle starts with, by board width: 10 -> 3, 15 -> 5, 20 -> 6, else 2.
    static int StartLifeCount(int boardWidth);

    int LifeCount() const { return static_cast<int>(queueOfLife.size()); }

    // Follows the game controller's life-mode switch, applies the present mode and shows
    // `lifeCount` icons (replacing any shown or spent before).
    void Init(int lifeCount);
    void OnLifeModeChanged(bool isOn);
    // Adds an icon at the end of the lives; the spent icons give way to it.
    void AddLife();
    // Takes the oldest icon out of the lives and lets it fade where it stands; with none left
    // nothing happens.
    void LoseLife();

protected:
    void OnDestroy() override;

private:
    // Hidden now, destroyed at the end of the frame.
    static void RemoveIcon(engine::GameObject* icon);
    void ClearSpentLives();

    engine::Weak<GameController> subscribedTo;
};

}  // namespace Quillfen::Nonogram
