// The lobby's coordinator in scene "Main": it opens the remembered screen when the scene starts,
// slides between the lobby, the two halls and the selection screens, sets the catalogue's floor
// before a selection screen builds its pages, opens the menu's popups and starts the tutorial.
// The scene wires its references before the controller starts; they live as long as the scene.
//
// ENTER_SCREEN_NAME is the menu's only memory across loads of "Main": "Title" at the start of a
// run, then the selection screen a floor button opened last, or "Main" once the tutorial started.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/RunLocal.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/GameScreenTransition.h"
#include "framework/screens/ScreenController.h"

namespace Quillfen::Palomir {

class MainController : public engine::Behaviour {
public:
    // Read on every start of the controller; it goes back to "Title" when the run ends.
    static inline engine::RunLocal<std::string> ENTER_SCREEN_NAME{"Title"};

    ScreenController* screenController = nullptr;
    GameScreens::GameScreenTransition* gameScreenTransition = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;
    // Shown only on the selection screens.
    engine::GameObject* backgroundSelectButton = nullptr;
    // Shown only on "Main" and "Title".
    engine::GameObject* howToButton = nullptr;
    // Shown everywhere but on "Main" and "Title", where going back means leaving the game.
    engine::GameObject* backButton = nullptr;

    void OnNormalLogicHallButtonClick();
    void OnMasterPieceHallButtonClick();
    void On1HallButtonClick();
    void On2HallButonClick();
    void On3HallButtonClick();
    void On4HallButtonClick();
    void OnBig1HallButtonClick();
    void OnBig2HallButtonClick();
    void OnBig3HallButtonClick();
    void OnBig4HallButtonClick();
    // Goes one level up from the current screen (the one sliding in, during a slide); on "Main"
    // it asks whether to leave the game.
    void OnBackButtonClick();
    void OnBackgroundButtonClick();
    void OnOptionButtonClick();
    // Opens "LookAll" with every masterpiece of the hall, floor by floor, one
    // Nonogram::BigStageInfo* per argument.
    void OnLookAllButtonClick();
    void OnHelpButtonClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScreenEntered(const std::string& name);
    void SlideForward(const std::string& target);
    void SlideBack(const std::string& target);
    void OpenNormalFloor(int floor);
    void OpenBigFloor(int floor);

    engine::Event<const std::string&>::Id screenEnteredSubscription = 0;
};

}  // namespace Quillfen::Palomir
