/*
 * Runs the base entry first, then slides straight on to the lobby, so gameScreenTransition must be
 * set before the screen is entered.
 */
#include "game/menu/TitleScreen.h"

namespace Quillfen::Palomir {

void TitleScreen::Enter(const StateMachine::StateArgs& args) {
    GameScreen::Enter(args);
    gameScreenTransition->SwitchScreen("Main", GameScreens::GameScreenTransition::XMoveDir::Right,
                                       GameScreens::GameScreenTransition::YMoveDir::None,
                                       SLIDE_SECONDS, {}, {});
}

}  // namespace Quillfen::Palomir
