/*
 * Turns SDL's key, mouse and finger events into entries on the engine's input queue. Handle sorts
 * an event by kind, converts mouse positions to screen pixels with y pointing up, and passes
 * pointer events to MouseButton, MouseMotion or Touch. Those keep two lists, the mouse buttons
 * held and the fingers down, so that a release or a finger's movement counts only after its press.
 * CancelAll walks the same lists to end whatever is still held, then empties them.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace engine {

namespace {

PointerInput MakePointer(PointerInput::Type type, int id, Vector2 position, PointerButton button) {
    PointerInput p;
    p.type = type;
    p.pointerId = id;
    p.position = position;
    p.button = button;
    return p;
}

// Window coordinates (top left, y down) to screen pixels (lower left, y up).
Vector2 ToScreen(float x, float y, Vector2Int windowSize, Vector2Int outputSize) {
    // A window side of zero gives a scale of 1 instead of a division by zero. With a 540 x 960
    // window and a 1080 x 1920 output both scales are 2, so (100, 200) becomes (200, 1520).
    const float sx = windowSize.x > 0 ? static_cast<float>(outputSize.x) / windowSize.x : 1;
    const float sy = windowSize.y > 0 ? static_cast<float>(outputSize.y) / windowSize.y : 1;
    return {x * sx, static_cast<float>(outputSize.y) - y * sy};
}

}  // namespace

KeyCode SdlInput::KeyFor(SDL_Keycode key) {
    // The three range tests need KeyCode to list its letters, digits and function keys
    // consecutively, in SDL's order: SDLK_c is two past SDLK_a, so it becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key and acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

bool SdlInput::Handle(const SDL_Event& event, Input& input, Vector2Int windowSize,
                      Vector2Int outputSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyFor(event.key.keysym.sym);
            if (key == KeyCode::None)
                return false;
            // SDL repeats key-down events while a key is held, and those are queued as well.
            input.QueueKey(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can make mouse events out of touches. The finger events already cover those, so
            // taking both would give one tap two pointers.
            if (event.button.which == SDL_TOUCH_MOUSEID)
                return false;
            // The half moves the point to the middle of its window pixel. At scale 1 and height
            // 960, rows 0 and 959 become 959.5 and 0.5, both inside the screen.
            MouseButton(
                event.button, input,
                ToScreen(event.button.x + 0.5f, event.button.y + 0.5f, windowSize, outputSize));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            MouseMotion(input, ToScreen(event.motion.x + 0.5f, event.motion.y + 0.5f, windowSize,
                                        outputSize));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Touch(event.tfinger, input, outputSize);
        default:
            return false;
    }
}

void SdlInput::MouseButton(const SDL_MouseButtonEvent& e, Input& input, Vector2 position) {
    int id;
    PointerButton button;
    switch (e.button) {
        case SDL_BUTTON_LEFT:
            id = MOUSE_POINTER_ID, button = PointerButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            id = MOUSE_RIGHT_POINTER_ID, button = PointerButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            id = MOUSE_MIDDLE_POINTER_ID, button = PointerButton::Middle;
            break;
        default:
            return;
    }
    // Kept for CancelAll, which has no event to take a position from.
    mousePosition = position;
    const auto held = std::find_if(heldButtons.begin(), heldButtons.end(),
                                   [id](const Held& h) { return h.pointerId == id; });
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A repeated press adds no second entry, so one release is enough to clear the button.
        if (held == heldButtons.end())
            heldButtons.push_back({id, button});
        input.QueuePointer(MakePointer(PointerInput::Type::Down, id, position, button));
    } else if (held != heldButtons.end()) {
        // A release without its press (pressed outside the window, or cancelled) is dropped.
        heldButtons.erase(held);
        input.QueuePointer(MakePointer(PointerInput::Type::Up, id, position, button));
    }
}

void SdlInput::MouseMotion(Input& input, Vector2 position) {
    mousePosition = position;
    const bool leftHeld = std::any_of(heldButtons.begin(), heldButtons.end(), [](const Held& h) {
        return h.pointerId == MOUSE_POINTER_ID;
    });
    // With the left button up its pointer still moves, as a hover. When it is held, the loop below
    // sends that move, and sending it here too would double it.
    if (!leftHeld) {
        input.QueuePointer(
            MakePointer(PointerInput::Type::Move, MOUSE_POINTER_ID, position, PointerButton::Left));
    }
    for (const Held& h : heldButtons)
        input.QueuePointer(MakePointer(PointerInput::Type::Move, h.pointerId, position, h.button));
}

// Scales by the output alone: (0.25, 0.25) on 1080 x 1920 becomes (270, 1440).
bool SdlInput::Touch(const SDL_TouchFingerEvent& e, Input& input, Vector2Int outputSize) {
    if (e.touchId == SDL_MOUSE_TOUCHID)
        return false;
    // Touch positions come normalised over the window, which covers the whole output.
    const Vector2 position{e.x * outputSize.x, (1 - e.y) * outputSize.y};
    auto finger = std::find_if(fingers.begin(), fingers.end(),
                               [&e](const Finger& f) { return f.id == e.fingerId; });
    if (e.type == SDL_FINGERDOWN) {
        if (finger != fingers.end())
            return false;
        // Takes the lowest id no finger is using: with 0 and 2 down, the next finger gets 1.
        int id = 0;
        while (std::any_of(fingers.begin(), fingers.end(),
                           [id](const Finger& f) { return f.pointerId == id; }))
            ++id;
        fingers.push_back({e.fingerId, id, position});
        input.QueuePointer(
            MakePointer(PointerInput::Type::Down, id, position, PointerButton::Left));
        return true;
    }
    if (finger == fingers.end())
        return false;
    // Copied out because the erase below invalidates the iterator.
    const int id = finger->pointerId;
    finger->position = position;
    if (e.type == SDL_FINGERMOTION) {
        input.QueuePointer(
            MakePointer(PointerInput::Type::Move, id, position, PointerButton::Left));
    } else {
        fingers.erase(finger);
        input.QueuePointer(MakePointer(PointerInput::Type::Up, id, position, PointerButton::Left));
    }
    return true;
}

void SdlInput::CancelAll(Input& input) {
    input.Reset();
    for (const Held& h : heldButtons) {
        input.QueuePointer(
            MakePointer(PointerInput::Type::Cancel, h.pointerId, mousePosition, h.button));
    }
    for (const Finger& f : fingers) {
        input.QueuePointer(
            MakePointer(PointerInput::Type::Cancel, f.pointerId, f.position, PointerButton::Left));
    }
    // With the lists empty, a late release or finger movement finds no entry and is dropped, so a
    // cancelled pointer does not end twice.
    heldButtons.clear();
    fingers.clear();
}

}  // namespace engine
