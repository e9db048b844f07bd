// The conductor of the play scene around the game controller: it starts the puzzle, opens the
// tutorial on the tutorial stage (the board making room for its panel until it closes), opens the
// pause, option and fail popups, acts on their results (saving or discarding the board,
// restarting, leaving for the menu, with a paced interstitial on the way out) and moves to the
// completion screen once the puzzle is solved. When the application is paused or quits during
// play, the running board is saved as "list" would. The three collaborators are set by the scene
// and live as long as it does.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "framework/popups/PopupStateMachine.h"
#include "framework/screens/ScreenController.h"
#include "nonogram/GameController.h"
#include "nonogram/IPlayController.h"

namespace Quillfen::Palomir {

class PlayController : public engine::Behaviour, public Nonogram::IPlayController {
public:
    static constexpr const char* PLAY_SCREEN = "Play";
    static constexpr const char* COMPLETE_SCREEN = "Complete";
    static constexpr const char* PAUSE_POPUP = "Pause";
    static constexpr const char* FAIL_POPUP = "Fail";
    static constexpr const char* OPTION_POPUP = "Option";
    static constexpr const char* HOW_TO_POPUP = "HowTo";

    Nonogram::GameController* gameController = nullptr;
    ScreenController* screenController = nullptr;
    Popups::PopupStateMachine* popupStateMachine = nullptr;

    // Called by the game controller once it has recorded the clear.
    void OnComplete() override;
    // Called by the game controller when the last life is lost.
    void OnFail() override;
    void OnOptionButtonClick();
    // The play screen's back button, and the back key with no popup open: pauses while playing.
    void OnBackButtonClick();

protected:
    void Start() override;
    // While active, a puzzle left by the application going away is stored as the list would.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStopPopupClose(const std::optional<std::string>& result);
    void OnFailPopupClose(const std::optional<std::string>& result);
    void OnSettingPopupClose(const std::optional<std::string>& result);
    void OnHowToPopupClose(const std::optional<std::string>& result);
};

}  // namespace Quillfen::Palomir
