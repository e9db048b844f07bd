/*
 * Drives one puzzle by passing events between the parts of the board. Init builds the map, lets
 * Initialize set up the components and restore a stored grid, and only then connects the handlers.
 * From there a press goes to the control-state machine, a changed cell comes back from the logic
 * checker to OnCellStateChanged, and the clue groups report the finished puzzle to OnComplete. The
 * shared gameState decides what is accepted: presses, saving, clearing and failing all need Play,
 * which Init sets last.
 */
#include "nonogram/GameController.h"

#include <algorithm>
#include <any>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/ui/PointerEventData.h"
#include "framework/darkmode/DarkMode.h"
#include "nonogram/BoardFit.h"
#include "nonogram/CrossController.h"
#include "nonogram/DeveloperSettings.h"
#include "nonogram/GridGenerator.h"
#include "nonogram/HintController.h"
#include "nonogram/IPlayController.h"
#include "nonogram/IStageCatalogue.h"
#include "nonogram/LifeController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupController.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "nonogram/NonogramRenderer.h"
#include "nonogram/NonogramSetting.h"
#include "nonogram/UndoController.h"
#include "nonogram/controls/ControllState.h"
#include "nonogram/controls/ControllStateMachine.h"
#include "nonogram/controls/InputController.h"
#include "nonogram/controls/PadControllState.h"
#include "nonogram/controls/PressChecker.h"

namespace Quillfen::Nonogram {

namespace {

using ControllType = ControllStateMachine::ControllType;

NonogramProgressSaveController& ProgressStore() {
    return NonogramProgressSaveController::Instance();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// ControllStateMachine, and its unique_ptr needs the complete type to delete it.
GameController::GameController() = default;
GameController::~GameController() = default;

engine::Color GameController::MapColor() const {
    return DarkMode::UseDarkMode() ? darkModeMapColor : lightModeMapColor;
}

void GameController::Init() {
    const StageInfo& stage = IStageCatalogue::Current().ActiveStageInfo();
    nonogramMap.emplace(NonogramRenderer::CreateNonogramMapWidthStageInfo(stage));
    Initialize(*nonogramMap);
    // Connected after Initialize on purpose: cell changes raised while a stored grid is restored
    // do not reach OnCellStateChanged, so they cost no life, play no sound and leave no undo
    // record. The auto-crosses of a new puzzle come after this line, so they are drawn through the
    // handler.
    LinkHandles();
    // A record that could not be used (another size, one that can no longer be finished, or the
    // tutorial's) leaves a new puzzle.
    if (!restored)
        logicGroupController->EmptyLogicGroupAutoCross();
    gameState = GameState::Play;
}

// The order matters. The board is fitted before its cells are measured, and the grid lines need
// the measured cellSize. The renderer and the cross pool must be ready before ChangeSaveCellDatas
// draws a restored grid into them.
void GameController::Initialize(const NonogramMap& map) {
    width = map.width;
    height = map.height;
    if (boardFit != nullptr)
        boardFit->Fit(map);
    MeasureCells();
    SetUpControllStateMachine();

    IStageCatalogue& catalogue = IStageCatalogue::Current();
    const StageInfo& stage = catalogue.ActiveStageInfo();
    NonogramProgressSaveController::Progress progress;
    restored = !catalogue.PlayHowTo() && ProgressStore().GetProgress(stage, progress);
    if (restored) {
        // WhyUnfinishable gives a reason when the record cannot lead to a solved puzzle. Such a
        // record is dropped and restored goes back to false, so the code below starts a fresh grid
        // with full lives and hints.
        if (auto why = NonogramProgressSaveController::WhyUnfinishable(progress, map)) {
            ProgressStore().DropUnusable(stage.uniqueKey, *why);
            restored = false;
        }
    }

    nonogramRenderer->Init(map);
    logicGroupController->Init(map);
    gridGenerator->Init(width, height, cellSize);
    crossController->Init();

    if (restored) {
        logicChecker->Init(width, height, progress.cellStates);
        lifeController->Init(progress.lifeCount);
        NonogramSetting::LifeMode = progress.isLifeMode;
        if (!progress.isLifeMode)
            NonogramSetting::MapColor = false;
        // The checker must know the mode before the clue groups are checked, and the grid is read
        // back only after both steps.
        OnLifeModeChanged(NonogramSetting::LifeMode);
        logicGroupController->AllCheckLogicGroup();
        // The grid as the rules left it: a restored free-mode fill may have turned wrong above.
        ChangeSaveCellDatas(logicChecker->GetCellStates());
        hintController->Init(progress.hintCount);
    } else {
        logicChecker->Init(width, height, std::nullopt);
        lifeController->Init(LifeController::StartLifeCount(width));
        hintController->Init(HintController::StartHintCount(width));
    }
    undoController->Init();
}

void GameController::MeasureCells() {
    // Dividing by the longer side makes that side fill the field's width: a field 300 wide gives a
    // 15 by 10 map cells of 20.
    cellSize =
        inputController->inputField->rect().width / static_cast<float>(std::max(width, height));
}

// Repeats the fit and the measuring in the same order as Initialize, then passes the new cellSize
// to whatever is placed by it. Filled cells need no step here, as each is one texture pixel
// addressed by its cell index. Before Init there is no map, and the call does nothing.
void GameController::FitBoard() {
    if (boardFit == nullptr || !nonogramMap)
        return;
    boardFit->Fit(*nonogramMap);
    MeasureCells();
    gridGenerator->CreateLine(width, height, cellSize);
    crossController->FitCrosses();
    for (ControllState* state : controllStates)
        state->CellSizeChanged();
}

void GameController::SetUpControllStateMachine() {
    controllStateMachine = std::make_unique<ControllStateMachine>();
    // The machine gets references to states it is not given ownership of, so the list must hold no
    // null and the states must outlive the machine.
    for (ControllState* state : controllStates)
        controllStateMachine->RegisterState(*state);
}

void GameController::LinkHandles() {
    inputController->PointerDownHandler.Add(
        [this](engine::PointerEventData& e) { OnPointerDown(e); }, this);
    inputController->PointerUpHandler.Add([this](engine::PointerEventData& e) { OnPointerUp(e); },
                                          this);
    logicChecker->CellStateChangedAction.Add(
        [this](engine::Vector2Int cell, CellState before, CellState after, bool saveMotion) {
            OnCellStateChanged(cell, before, after, saveMotion);
        },
        this);
    logicGroupController->completeAction.Add([this] { OnComplete(); }, this);
    if (oPressChecker != nullptr)
        oPressChecker->OnPointerDownCallback = [this] { OnOMarkButtonDown(); };
    if (xPressChecker != nullptr)
        xPressChecker->OnPointerDownCallback = [this] { OnXMarkButtonDown(); };
}

// Draws a whole grid straight from its states instead of going through OnCellStateChanged, so the
// wrong cells of a restored puzzle do not cost their lives a second time. The loops stop at the
// smaller of the board and the data, and the texture is applied once, after the last pixel.
void GameController::ChangeSaveCellDatas(const std::vector<std::vector<CellState>>& cellStates) {
    const engine::Color color = MapColor();
    for (int y = 0; y < height && y < static_cast<int>(cellStates.size()); ++y) {
        for (int x = 0; x < width && x < static_cast<int>(cellStates[y].size()); ++x) {
            switch (cellStates[y][x]) {
                case CellState::Wrong:
                    crossController->AddWrongCross({x, y});
                    break;
                case CellState::Cross:
                    crossController->AddCross({x, y});
                    break;
                case CellState::Color:
                    nonogramRenderer->mapTexture->SetPixel(x, y, color);
                    break;
                case CellState::None:
                    break;
            }
        }
    }
    nonogramRenderer->TextureApply();
}

void GameController::SaveProgress() {
    if (gameState != GameState::Play)
        return;
    NonogramProgressSaveController::Progress record = CreateProgress();
    // An empty grid would replace a usable record with one that restores nothing.
    if (record.cellStates.empty())
        return;
    const StageInfo& stage = IStageCatalogue::Current().ActiveStageInfo();
    ProgressStore().SetProgress(stage.uniqueKey, std::move(record));
    ProgressStore().SaveSaveData();
}

NonogramProgressSaveController::Progress GameController::CreateProgress() const {
    NonogramProgressSaveController::Progress record;
    record.cellStates = logicChecker->GetCellStates();
    record.isLifeMode = NonogramSetting::LifeMode;
    record.lifeCount = lifeController->LifeCount();
    record.hintCount = hintController->RemainingHint();
    return record;
}

void GameController::DeleteProgress() {
    const StageInfo& stage = IStageCatalogue::Current().ActiveStageInfo();
    ProgressStore().DeleteProgress(stage.uniqueKey);
    ProgressStore().SaveSaveData();
}

void GameController::RewardAndPlay() {
    lifeController->AddLife();
    lifeController->AddLife();
    // Play must be set before saving, since SaveProgress returns in any other state. OnFail has
    // deleted the record, so this save puts the continued puzzle back into the store.
    gameState = GameState::Play;
    SaveProgress();
}

void GameController::OnPointerDown(engine::PointerEventData& eventData) {
    if (gameState != GameState::Play)
        return;
    ControllState* current = controllStateMachine->CurrentState();
    if (current == nullptr) {
        controllStateMachine->Enter("Touch", {&eventData});
    } else if (current->controllType == ControllType::Pad) {
        controllStateMachine->ChangeState("Touch", {&eventData});
    } else if (current->controllType == ControllType::Touch) {
        // A second finger on the board cancels the drag rather than starting another.
        controllStateMachine->Exit("Touch", {false});
    }
}

// Exits with true, where the cancelling second press passes false. There is no check of gameState,
// because a wrong fill can end the puzzle in the middle of a drag and the touch state must still
// be left when the finger lifts.
void GameController::OnPointerUp(engine::PointerEventData&) {
    ControllState* current = controllStateMachine->CurrentState();
    if (current != nullptr && current->controllType == ControllType::Touch)
        controllStateMachine->Exit("Touch", {true});
}

void GameController::OnOMarkButtonDown() {
    CurrentMarkType = MarkType::O;
    markTypeChangedAction.Invoke(CurrentMarkType);
    CheckPadCell();
}

void GameController::OnXMarkButtonDown() {
    CurrentMarkType = MarkType::X;
    markTypeChangedAction.Invoke(CurrentMarkType);
    CheckPadCell();
}

void GameController::CheckPadCell() {
    // The machine is null until Init has run.
    if (controllStateMachine == nullptr)
        return;
    ControllState* current = controllStateMachine->CurrentState();
    if (current != nullptr && current->controllType == ControllType::Pad) {
        if (auto* pad = dynamic_cast<PadControllState*>(current))
            pad->CheckSelectedCell();
    }
}

// Takes the old mark off before drawing the new one. For a change from Color to Wrong the pixel is
// cleared first, then the red cross is placed and a life is lost. If that was the last life,
// OnFail ends the puzzle within this same call.
void GameController::OnCellStateChanged(engine::Vector2Int cellIndex, CellState beforeState,
                                        CellState changeState, bool saveMotion) {
    if (beforeState == CellState::Cross || beforeState == CellState::Wrong)
        crossController->RemoveCross(cellIndex);
    else if (beforeState == CellState::Color)
        nonogramRenderer->ClearPixel(cellIndex.x, cellIndex.y);

    switch (changeState) {
        case CellState::Wrong:
            crossController->AddWrongCross(cellIndex);
            lifeController->LoseLife();
            if (playWrongSound)
                playWrongSound();
            if (lifeController->LifeCount() == 0)
                OnFail();
            break;
        case CellState::Cross:
            crossController->AddCross(cellIndex);
            break;
        case CellState::Color:
            nonogramRenderer->mapTexture->SetPixel(cellIndex.x, cellIndex.y, MapColor());
            break;
        case CellState::None:
            break;
    }

    // Only free mode records steps for undo, so a life lost to a wrong fill cannot be taken back.
    if (saveMotion && !NonogramSetting::LifeMode) {
        undoController->AddMotion(
            UndoController::MessageData(cellIndex.x, cellIndex.y, beforeState, changeState));
    }
}

void GameController::OnLifeModeChanged(bool isOn) {
    // The checker changes its rules before the listeners hear of the new mode.
    logicChecker->LifeModeChanged(isOn);
    lifeModeChangedAction.Invoke(isOn);
}

void GameController::OnComplete() {
    if (gameState != GameState::Play)
        return;
    // Leaving Play first makes a repeated call return at once and stops a later SaveProgress from
    // storing the solved puzzle as an unfinished one.
    gameState = GameState::Clear;
    IStageCatalogue& catalogue = IStageCatalogue::Current();
    catalogue.SetCompleteStage(catalogue.ActiveStageInfo().uniqueKey);
    catalogue.SaveCompleteData();
    if (playController != nullptr)
        playController->OnComplete();
    DeleteProgress();
}

void GameController::OnFail() {
    if (gameState != GameState::Play)
        return;
    // As in OnComplete, the state changes first, so the record deleted next is not written again
    // unless RewardAndPlay continues the puzzle.
    gameState = GameState::Fail;
    DeleteProgress();
    if (playController != nullptr)
        playController->OnFail();
}

void GameController::OnDarkModeChanged(bool) {
    // The look can change before the puzzle is set up, when there is no texture to recolour yet.
    if (logicChecker == nullptr || nonogramRenderer == nullptr || !nonogramRenderer->mapTexture)
        return;
    const engine::Color color = MapColor();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (logicChecker->IsColorMarkedCell(x, y))
                nonogramRenderer->mapTexture->SetPixel(x, y, color);
        }
    }
    nonogramRenderer->TextureApply();
}

void GameController::OnEnable() {
    // The id is kept because OnDisable needs it to remove this listener, which captures this.
    darkModeListener = DarkMode::DrakModeChangeAction.Add([this](bool d) { OnDarkModeChanged(d); });
}

void GameController::OnDisable() {
    DarkMode::DrakModeChangeAction.Remove(darkModeListener);
}

// Going through OnComplete means the key stores the stage as completed and deletes its progress,
// just as solving it does, and has no effect outside Play.
void GameController::Update() {
    // The key A clears the puzzle at once, to reach the completion screen quickly.
    if (DeveloperSettings::devKeys &&
        engine::Engine::Current().input.GetKeyDown(engine::KeyCode::A))
        OnComplete();
}

}  // namespace Quillfen::Nonogram
