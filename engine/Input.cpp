/*
 * Collects raw key and pointer events in queues and turns them into the state of one frame.
 * BeginFrame drains both queues in arrival order, rebuilding the down and up flags while held keys
 * and pointers carry over from frame to frame.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::QueueKey(KeyCode key, bool down) {
    // Count is one past the last bit of the key sets, where bitset::test would throw.
    if (key == KeyCode::None || key == KeyCode::Count)
        return;
    queuedKeys.push_back({key, down});
}

void Input::QueuePointer(const PointerInput& pointer) {
    queuedPointers.push_back(pointer);
}

const std::vector<PointerInput>& Input::BeginFrame() {
    keysDown.reset();
    keysUp.reset();
    downOrder.clear();
    for (const KeyEvent& e : queuedKeys) {
        const size_t i = Index(e.key);
        if (e.down) {
            // Auto-repeat from the platform is not a new press.
            if (!keysHeld.test(i)) {
                keysDown.set(i);
                downOrder.push_back(e.key);
            }
            keysHeld.set(i);
        } else if (keysHeld.test(i)) {
            // A release counts only for a held key, so one that arrives after Reset gives no
            // key-up. A press and release in one frame set both keysDown and keysUp.
            keysHeld.reset(i);
            keysUp.set(i);
        }
    }
    queuedKeys.clear();

    primaryDown = primaryUp = false;
    // Swapping reuses both buffers. The returned list holds until the next BeginFrame or Reset.
    framePointers.swap(queuedPointers);
    queuedPointers.clear();
    for (const PointerInput& p : framePointers) {
        if (p.type == PointerInput::Type::Down) {
            if (std::find(heldPointers.begin(), heldPointers.end(), p.pointerId) ==
                heldPointers.end())
                heldPointers.push_back(p.pointerId);
        } else if (p.type != PointerInput::Type::Move) {
            std::erase(heldPointers, p.pointerId);
        }
        // The first pointer down while no primary is held becomes the primary; a second finger
        // does not take over.
        if (p.type == PointerInput::Type::Down && !primaryHeld) {
            primaryHeld = primaryDown = true;
            primaryId = p.pointerId;
        }
        if (p.pointerId != primaryId)
            continue;
        primaryPosition = p.position;
        if ((p.type == PointerInput::Type::Up || p.type == PointerInput::Type::Cancel) &&
            primaryHeld) {
            primaryHeld = false;
            primaryUp = true;
        }
    }
    return framePointers;
}

void Input::Reset() {
    queuedKeys.clear();
    queuedPointers.clear();
    framePointers.clear();
    downOrder.clear();
    heldPointers.clear();
    keysHeld.reset();
    keysDown.reset();
    keysUp.reset();
    primaryDown = primaryUp = primaryHeld = false;
}

}  // namespace engine
