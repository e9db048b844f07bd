// Slides from the current screen of a ScreenController to another: the new screen is entered at
// once and slides in from one side while the old one slides out the other way, and is exited
// when its slide ends. Neither screen takes touches during the slide. One slide at a time: a
// request made while a slide runs is dropped, not queued.
//
// The slide covers the layout's reference size (768 x 1248 units) whatever the screen's size, so
// a screen moved by it must be a layout rectangle of at most that size.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "framework/screens/ScreenController.h"
#include "framework/statemachine/StateArgs.h"

namespace Quillfen::GameScreens {

class GameScreenTransition : public engine::Behaviour {
public:
    // The side the new screen comes in from: Right brings it in from the right while the old one
    // leaves to the left, Top brings it in from above.
    enum class XMoveDir : int32_t { Left = -1, None = 0, Right = 1 };
    enum class YMoveDir : int32_t { Bottom = -1, None = 0, Top = 1 };

    static constexpr float SLIDE_WIDTH = 768;
    static constexpr float SLIDE_HEIGHT = 1248;

    // Outlives the transition's use of it.
    ScreenController* screenController = nullptr;

    // True from the start of a slide until the new screen has arrived.
    bool IsAnimating() const { return isAnimating; }

    // Enters `screenID` with `enterParams` (its enter listeners are told before anything moves)
    // and slides both screens over `animationDuration` seconds, out-quadratic; the old screen is
    // exited with `exitParams` when it has left. Throws std::out_of_range for an id that is not
    // registered, leaving no slide running. Switching to a screen that is already current does
    // nothing.
    void SwitchScreen(const std::string& screenID, XMoveDir xMoveDir, YMoveDir yMoveDir,
                      float animationDuration, const StateMachine::StateArgs& exitParams = {},
                      const StateMachine::StateArgs& enterParams = {});

private:
    bool isAnimating = false;
};

}  // namespace Quillfen::GameScreens
