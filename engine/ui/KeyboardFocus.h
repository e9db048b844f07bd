// Keyboard focus for every screen and popup. Tab and Shift+Tab, and the arrow keys, move a ring
// between the buttons that a pointer could press now: active, interactable and the topmost thing
// at their centre, so the buttons of the popup on top while one is open, else those of the
// screen, in reading order (FocusOrder). Return or Space presses the focused button, as a click
// would. The ring shows from the first of these keys until a pointer goes down. When the focused
// button can no longer be pressed (a popup opened over it, its screen went), the focus goes to
// the latest button that lost it the same way and can be pressed again (the one that opened the
// popup that has just closed), else to the first button.
//
// A behaviour that reads the arrow keys itself (the puzzle's pad) calls TakeArrowKeys from its
// Update in every frame it does; the arrows then leave the focus alone and Tab still works.
//
// Every host installs one (Launcher::Prepare) on the persistent root "KeyboardFocus", which
// draws the ring over the scenes and under the toast, so it works the same in a window,
// headless and in the browser. It costs nothing in a frame without its keys while no ring shows.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/FocusOrder.h"

namespace engine {

class Button;
class GameObject;
class Texture;

class KeyboardFocus : public Behaviour {
public:
    // How many buttons that lost the focus are remembered, to go back to.
    static constexpr size_t RETURN_DEPTH = 8;

    // The focus of the running engine, made if there is none.
    static KeyboardFocus* Install();
    // The installed focus of the running engine, or null.
    static KeyboardFocus* Current();

    // For this frame, the arrow keys belong to the caller.
    void TakeArrowKeys();
    // The focused button while the ring shows; null otherwise.
    Button* Focused() const;
    // The buttons the focus can go to now, in reading order. Lays the interface out first.
    std::vector<Button*> Reachable() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    // After every Update, so a behaviour that takes the arrows in its Update is heard, and so
    // that the ring sees the frame's changes.
    void LateUpdate() override;

private:
    void Draw(DrawContext& ctx) override;

    void MoveFocus(FocusOrder::Move move);
    void Press();
    // The focused button, or another when it can no longer be pressed; null when none can.
    Button* Settle();

    Weak<Button> focused;
    // Buttons that lost the focus because they could no longer be pressed, the latest last.
    std::vector<Weak<Button>> returnTo;
    bool showing = false;
    int64_t arrowsTakenFrame = -1;
    // The two rounded rings of the outline, painted for the sizes last drawn.
    struct Ring {
        std::shared_ptr<Texture> corner;
        int radius = 0;
        int thickness = 0;
    };
    Ring halo, accent;
};

}  // namespace engine
