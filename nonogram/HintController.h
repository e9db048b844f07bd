// The hints of one puzzle: the button corrects a few randomly chosen cells, the label shows how
// many hints are left. A hint never gives the last cell to correct away, and a hint that finds at
// most one such cell is not spent. Hint changes are ordinary cell changes: drawn, undoable in free
// mode (one step for the whole hint), and able to complete lines and the puzzle.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "nonogram/UndoController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillfen::Nonogram {

class GameController;

class HintController : public engine::Behaviour {
public:
    GameController* gameController = nullptr;
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;
    // Device and sound services the scene wires; empty ones are skipped. The toast gets the key
    // of its localised text ("noHint") and shows that text for the long duration.
    std::function<void()> playButtonSound;
    std::function<void(const std::string& key)> showLongToast;

    // The hints a new puzzle starts with, by board width: 10 -> 2, 15 -> 3, 20 -> 4, else 1.
    static int StartHintCount(int boardWidth);

    int RemainingHint() const { return remainingHint; }

    // Sets the count and connects the button to OnHintButtonClick.
    void Init(int hintCount);
    void OnHintButtonClick();

protected:
    void OnDestroy() override;

private:
    friend class HintControllerTestPeer;

    void SetUI();
    // Corrects min(changeCellCount, candidates - 1) cells; false when at most one is wrong or
    // missing.
    bool UseHint(int changeCellCount);
    // Every cell a hint may correct, with its correction, row by row from the bottom.
    std::vector<UndoController::MessageData> CollectCandidates() const;

    int remainingHint = 0;
    std::mt19937 random{std::random_device{}()};
    engine::Weak<engine::Button> connectedButton;
};

}  // namespace Quillfen::Nonogram
