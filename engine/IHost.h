// What drives a running engine from outside, the same for a window and for the headless host:
// whole frames, pointer and key input, screenshots and the screen size. The driver speaks only
// to this, so it steers either host alike.
//
// Pointer coordinates are screen pixels from the TOP left, y growing downwards, as in a
// screenshot; a host turns them into the engine's lower-left origin. Input is queued for the
// next frame.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

class IHost {
public:
    virtual ~IHost() = default;

    virtual Engine& engine() = 0;

    // Runs whole frames, drawing each one. A window's frames take real time, in step with the
    // display; the headless host's take its frame length on its virtual clock.
    virtual void Step(int frames = 1) = 0;

    // Queued for the next frame, the same way for every host.
    void PointerDown(int pointerId, float x, float y, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, float x, float y);
    void PointerUp(int pointerId, float x, float y, PointerButton button = PointerButton::Left);
    // A key the host keeps for itself (F11 switches full screen) goes to the host and never to
    // the game, as it does from the keyboard.
    void Key(KeyCode key, bool down);

    // What is on screen now, bottom row first.
    virtual std::shared_ptr<Texture> Screenshot() const = 0;
    // As a PNG file; throws std::runtime_error when the file cannot be written.
    virtual void SaveScreenshot(const std::filesystem::path& path) const = 0;

    // Throws std::invalid_argument for a size the host cannot show.
    virtual void Resize(int width, int height) = 0;
    virtual Vector2Int Size() const = 0;

protected:
    // Handles the key when it is one of the host's own; true when it was.
    virtual bool HostKey(KeyCode /*key*/, bool /*down*/) { return false; }

private:
    void QueuePointer(PointerInput::Type type, int pointerId, float x, float y,
                      PointerButton button);
};

}  // namespace engine
