// The completion screen of the play scene ("Complete"): it cross-fades from the board, flies the
// solved board picture into its frame, reveals a normal stage's colour picture over it by flood
// fill, names the stage (a tile by its masterpiece and its place there) and offers Next (the next
// unsolved stage of the same floor or masterpiece) and Menu; the name follows a change of
// language. It is entered once per solved puzzle and left only by a scene load.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/GameScreen.h"
#include "framework/screens/ScreenController.h"
#include "game/catalogue/NonogramMgr.h"

namespace Quillfen::Palomir {

class CompleteScreen : public GameScreens::GameScreen {
public:
    static constexpr const char* SCREEN_ID = "Complete";
    static constexpr const char* PLAY_SCREEN_ID = "Play";
    static constexpr float FADE_DURATION = 1;
    static constexpr float BUTTON_DELAY = 1.5f;
    static constexpr float BUTTON_DURATION = 0.5f;
    static constexpr float INTERSTITIAL_DELAY = 1.7f;
    // "{0} · Tile {1} of {2}": the masterpiece's name, the tile's number in reading order (rows
    // from the top) and the number of tiles.
    static constexpr const char* TILE_NAME_KEY = "complete.tile";

    CompleteScreen() { id = SCREEN_ID; }

    ScreenController* screenController = nullptr;
    // The frame the solved picture ends up in; it takes over the board's sprite.
    engine::Image* clearMapImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::GameObject* nextButton = nullptr;
    engine::GameObject* menuButton = nullptr;

    void Enter(const StateMachine::StateArgs& args) override;
    void PlayAnimation();
    // Runs the reveal with the wave delay of the active stage's size, into the board's texture.
    engine::Routine FloodFillImage(std::shared_ptr<engine::Sprite> colorSprite);
    void OnNextButtonClick();
    void OnMenuButtonClick();

    // Seconds between two waves of the reveal for a board of `size` cells a side.
    static float WaveDelay(int size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowName();
    // The name line: a normal stage's name, a tile's masterpiece and place, nothing for the
    // tutorial.
    static std::string StageName(const NonogramMgr& catalogue);
    // Whether the next unsolved stage exists; passes over invalid masterpiece tiles, marking
    // them complete in memory.
    bool HasNextStage() const;
    // The board's screen fades out and stops taking input; it is given back, or null.
    engine::GameObject* FadeOutPlayScreen();
    // The board's picture moves into the frame of the clear map; the reveal of `colorSprite`
    // follows, when there is one.
    void MoveBoardPicture(engine::GameObject* playObject,
                          std::shared_ptr<engine::Sprite> colorSprite);
    // Next and Menu grow in after a delay.
    void PopButtons();
};

}  // namespace Quillfen::Palomir
