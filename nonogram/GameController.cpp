#include "nonogram/GameController.h"

#include "nonogram/controls/ControllState.h"
#include "nonogram/controls/ControllStateMachine.h"

namespace Quillfen::Nonogram {

GameController::GameController() = default;
GameController::~GameController() = default;

engine::Color GameController::MapColor() const {
    return lightModeMapColor;
}

void GameController::Init() {}
void GameController::SaveProgress() {}
void GameController::DeleteProgress() {}
void GameController::RewardAndPlay() {}
void GameController::OnLifeModeChanged(bool isOn) {
    lifeModeChangedAction.Invoke(isOn);
}
void GameController::OnDarkModeChanged(bool) {}
void GameController::OnEnable() {}
void GameController::OnDisable() {}
void GameController::Update() {}
void GameController::Initialize(const NonogramMap&) {}
void GameController::LinkHandles() {}
void GameController::SetUpControllStateMachine() {
    controllStateMachine = std::make_unique<ControllStateMachine>();
    for (ControllState* state : controllStates)
        controllStateMachine->RegisterState(*state);
}
void GameController::ChangeSaveCellDatas(const std::vector<std::vector<CellState>>&) {}
NonogramProgressSaveController::Progress GameController::CreateProgress() const {
    return {};
}
void GameController::CheckPadCell() {}
void GameController::OnPointerDown(engine::PointerEventData&) {}
void GameController::OnPointerUp(engine::PointerEventData&) {}
void GameController::OnCellStateChanged(engine::Vector2Int, CellState, CellState, bool) {}
void GameController::OnOMarkButtonDown() {
    CurrentMarkType = MarkType::O;
}
void GameController::OnXMarkButtonDown() {
    CurrentMarkType = MarkType::X;
}
void GameController::OnComplete() {}
void GameController::OnFail() {}

}  // namespace Quillfen::Nonogram
