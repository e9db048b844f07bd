// Runs one puzzle of the play scene from set-up to clear or fail. It builds the active stage's
// map, sets up every other component of the puzzle core and the control-state machine in a fixed
// order, restores an unfinished puzzle, routes board presses to the control states, reacts to
// every cell change (drawing, lives, undo records) and reports clear and fail to the play flow.
// The collaborators are configured by the scene and outlive the controller's use of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "nonogram/CellState.h"
#include "nonogram/MarkType.h"
#include "nonogram/NonogramMap.h"
#include "nonogram/NonogramProgressSaveController.h"

namespace engine {
struct PointerEventData;
}

namespace Quillfen {
class PressChecker;
}

namespace Quillfen::Nonogram {

class BoardFit;
class LogicGroupController;
class NonogramRenderer;
class GridGenerator;
class InputController;
class ControllStateMachine;
class ControllState;
class LogicChecker;
class CrossController;
class UndoController;
class LifeController;
class HintController;
class IPlayController;
class IStageCatalogue;

class GameController : public engine::Behaviour {
public:
    enum class GameState : int { Pause = 0, Play = 1, Fail = 2, Clear = 3 };
    using MarkType = Nonogram::MarkType;

    GameController();
    ~GameController() override;

    LogicGroupController* logicGroupController = nullptr;
    NonogramRenderer* nonogramRenderer = nullptr;
    GridGenerator* gridGenerator = nullptr;
    InputController* inputController = nullptr;
    // Made by Init; null before.
    std::unique_ptr<ControllStateMachine> controllStateMachine;
    LogicChecker* logicChecker = nullptr;
    CrossController* crossController = nullptr;
    UndoController* undoController = nullptr;
    LifeController* lifeController = nullptr;
    HintController* hintController = nullptr;
    // Fits the board to each new map before its cells are measured; may be null (a fixed board).
    BoardFit* boardFit = nullptr;
    PressChecker* oPressChecker = nullptr;
    PressChecker* xPressChecker = nullptr;
    MarkType CurrentMarkType = MarkType::O;
    GameState gameState = GameState::Pause;
    // Registered in this order when the puzzle is set up.
    std::vector<ControllState*> controllStates;
    IPlayController* playController = nullptr;
    engine::Color darkModeMapColor = engine::Color::White();
    engine::Color lightModeMapColor = engine::Color::Black();
    float cellSize = 0;
    int width = 0;
    int height = 0;
    engine::Event<bool> lifeModeChangedAction;
    // Raised with the mark a mark button chose, so that the buttons can show it.
    engine::Event<MarkType> markTypeChangedAction;
    // The sound of a wrong fill; the scene wires it to the sound service. Empty: silent.
    std::function<void()> playWrongSound;

    // Sets the puzzle of the catalogue's active stage up; once, when the play scene starts.
    void Init();
    // Stores the running puzzle in the progress store and writes the file; only while playing.
    void SaveProgress();
    // Removes the stage's progress record and writes the file, in every state.
    void DeleteProgress();
    // Continues after a fail with two more lives.
    void RewardAndPlay();
    // Fits the board to its room again after the room changed; the marks, the grid and the
    // controls follow the new cell size.
    void FitBoard();
    void OnLifeModeChanged(bool isOn);
    void OnDarkModeChanged(bool useDarkMode);

    // The colour of filled cells in the present light or dark look.
    engine::Color MapColor() const;
    // The map being played; null before Init.
    const NonogramMap* Map() const { return nonogramMap ? &*nonogramMap : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Initialize(const NonogramMap& map);
    // The side of a cell, from the board as it is laid out now.
    void MeasureCells();
    void LinkHandles();
    void SetUpControllStateMachine();
    void ChangeSaveCellDatas(const std::vector<std::vector<CellState>>& cellStates);
    NonogramProgressSaveController::Progress CreateProgress() const;
    void OnPointerDown(engine::PointerEventData& eventData);
    void OnPointerUp(engine::PointerEventData& eventData);
    void OnCellStateChanged(engine::Vector2Int cellIndex, CellState beforeState,
                            CellState changeState, bool saveMotion);
    void OnOMarkButtonDown();
    void OnXMarkButtonDown();
    void OnComplete();
    void OnFail();
    // The mark buttons mark the cursor cell at once while the pad is current.
    void CheckPadCell();

    // Kept for the whole puzzle: the clue views refer to it.
    std::optional<NonogramMap> nonogramMap;
    engine::Event<bool>::Id darkModeListener = 0;
    // The puzzle was set up from a progress record.
    bool restored = false;
};

}  // namespace Quillfen::Nonogram
