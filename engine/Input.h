// Keyboard and pointer input of one frame. The host queues raw events; the engine applies them at
// the start of the next frame, so every component sees the same state during that frame.
#pragma once

#include <bitset>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The mouse is pointer MOUSE_POINTER_ID; each touch finger is its own id from 0 up. The mouse's
// right and middle buttons are pointers of their own, so a right press never disturbs a left drag.
constexpr int MOUSE_POINTER_ID = -1;
constexpr int MOUSE_RIGHT_POINTER_ID = -2;
constexpr int MOUSE_MIDDLE_POINTER_ID = -3;

struct PointerInput {
    enum class Type { Down, Move, Up, Cancel };
    Type type = Type::Down;
    int pointerId = MOUSE_POINTER_ID;
    Vector2 position;  // screen pixels, origin at the lower left
    PointerButton button = PointerButton::Left;
};

class Input {
public:
    // Queued by the host between frames.
    void QueueKey(KeyCode key, bool down);
    void QueuePointer(const PointerInput& pointer);

    // Applies the queued key events; returns the pointer events for the event system.
    const std::vector<PointerInput>& BeginFrame();

    bool GetKeyDown(KeyCode key) const { return keysDown.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return keysUp.test(Index(key)); }
    bool GetKey(KeyCode key) const { return keysHeld.test(Index(key)); }
    bool ControlHeld() const {
        return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl);
    }
    bool ShiftHeld() const { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
    // Keys that went down this frame, in order.
    const std::vector<KeyCode>& KeysDownThisFrame() const { return downOrder; }

    // The primary pointer (mouse or first finger) this frame.
    bool PrimaryDown() const { return primaryDown; }
    bool PrimaryUp() const { return primaryUp; }
    bool PrimaryHeld() const { return primaryHeld; }
    Vector2 PrimaryPosition() const { return primaryPosition; }

    // Forgets held keys and pointers, as when the window loses focus.
    void Reset();

    // Events wait for the next frame.
    bool HasQueued() const { return !queuedKeys.empty() || !queuedPointers.empty(); }
    // A key or a pointer is held down: what holds it may act on time alone (a repeating pad).
    bool AnyHeld() const { return keysHeld.any() || !heldPointers.empty(); }

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);

    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    std::vector<KeyEvent> queuedKeys;
    std::vector<PointerInput> queuedPointers;
    std::vector<PointerInput> framePointers;
    std::vector<KeyCode> downOrder;
    std::vector<int> heldPointers;
    std::bitset<KEY_COUNT> keysHeld, keysDown, keysUp;
    bool primaryDown = false, primaryUp = false, primaryHeld = false;
    int primaryId = 0;
    Vector2 primaryPosition;
};

}  // namespace engine
