// Turns SDL's mouse, touch and keyboard events into the engine's input queue.
//
// Pointers: the left mouse button is pointer MOUSE_POINTER_ID (-1); the right and middle buttons
// are pointers MOUSE_RIGHT_POINTER_ID (-2) and MOUSE_MIDDLE_POINTER_ID (-3), each with its
// PointerButton, so a right press never disturbs a left drag. Mouse motion moves pointer -1
// (hover) and every other button held. Each touch finger is its own pointer, numbered from 0 up
// with the lowest number free when it goes down. Mouse events SDL makes up from touches, and
// touches it makes up from the mouse, are ignored, so one press never arrives twice.
// Keys: letters and digits by the key they produce (the keyboard layout applies), Escape (and
// the Android back key) as KeyCode::Escape, which the game reads as its back key.
//
// Window coordinates become screen pixels through the ratio of the renderer's output size to the
// window size (they differ on high-density screens), with the origin at the lower left.
#pragma once

#include <SDL2/SDL_events.h>

#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class SdlInput {
public:
    // KeyCode::None for keys the engine has no code for.
    static KeyCode KeyFor(SDL_Keycode key);

    // Queues the input this event carries on `input`; false when it carries none.
    bool Handle(const SDL_Event& event, Input& input, Vector2Int windowSize, Vector2Int outputSize);
    // Cancels every pointer that is down and lets go of the keys, as when the window loses the
    // focus and the releases would go elsewhere.
    void CancelAll(Input& input);

private:
    struct Finger {
        SDL_FingerID id;
        int pointerId;
        Vector2 position;
    };
    struct Held {
        int pointerId;
        PointerButton button;
    };

    void MouseButton(const SDL_MouseButtonEvent& e, Input& input, Vector2 position);
    void MouseMotion(Input& input, Vector2 position);
    bool Touch(const SDL_TouchFingerEvent& e, Input& input, Vector2Int outputSize);

    std::vector<Finger> fingers;
    std::vector<Held> heldButtons;
    Vector2 mousePosition;
};

}  // namespace engine
