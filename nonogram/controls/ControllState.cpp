/*
 * Shows a control state's object on entry and hides it on exit, and gives derived states their
 * machine, their name and the feedback for a mark. Init hides the object, so a state stays dormant
 * until it is entered.
 */
#include "nonogram/controls/ControllState.h"

#include "engine/GameObject.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

namespace {

constexpr int FEEDBACK_VIBRATION_MS = 5;

}  // namespace

void ControllState::Init(StateMachine::IStateMachineBase& stateMachine) {
    // The pointer form of the cast gives null for a machine of another type instead of throwing.
    controllStateMachine = dynamic_cast<ControllStateMachine*>(&stateMachine);
    gameObject()->SetActive(false);
}

std::string ControllState::Name() const {
    return TypeName(controllType);
}

void ControllState::Enter(const StateMachine::StateArgs&) {
    gameObject()->SetActive(true);
}

void ControllState::Exit(const StateMachine::StateArgs&) {
    gameObject()->SetActive(false);
}

void ControllState::PlayFeedback() const {
    if (playButtonSound)
        playButtonSound();
    if (NonogramSetting::UseVibration && vibrate)
        vibrate(FEEDBACK_VIBRATION_MS);
}

const char* ControllState::TypeName(ControllType type) {
    switch (type) {
        case ControllType::None:
            return "None";
        case ControllType::Touch:
            return "Touch";
        case ControllType::Zoom:
            return "Zoom";
        case ControllType::Move:
            return "Move";
        case ControllType::Pad:
            return "Pad";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

}  // namespace Quillfen::Nonogram
