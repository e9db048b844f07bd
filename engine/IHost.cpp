/*
 * Turns a driver's pointer and key calls into events on the engine's input queue, flipping pointer
 * height on the way.
 */
#include "engine/IHost.h"

namespace engine {

void IHost::QueuePointer(PointerInput::Type type, int pointerId, float x, float y,
                         PointerButton button) {
    PointerInput pointer;
    pointer.type = type;
    pointer.pointerId = pointerId;
    // On a screen 960 high, y = 0 becomes 960 and y = 960 becomes 0.
    pointer.position = {x, static_cast<float>(Size().y) - y};
    pointer.button = button;
    engine().input.QueuePointer(pointer);
}

void IHost::PointerDown(int pointerId, float x, float y, PointerButton button) {
    QueuePointer(PointerInput::Type::Down, pointerId, x, y, button);
}

void IHost::PointerMove(int pointerId, float x, float y) {
    QueuePointer(PointerInput::Type::Move, pointerId, x, y, PointerButton::Left);
}

void IHost::PointerUp(int pointerId, float x, float y, PointerButton button) {
    QueuePointer(PointerInput::Type::Up, pointerId, x, y, button);
}

void IHost::Key(KeyCode key, bool down) {
    // HostKey sees releases as well as presses, and whichever of them it declines is queued.
    if (!HostKey(key, down))
        engine().input.QueueKey(key, down);
}

}  // namespace engine
