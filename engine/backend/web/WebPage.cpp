// The page's door into the running game: the functions its script calls on events, and the
// driver's command language as one function (window.palomir on the page). Each does nothing
// before the host exists.
#include <SDL.h>
#include <emscripten.h>

#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/SaveFlush.h"
#include "engine/backend/web/WebHost.h"
#include "engine/driver/Driver.h"

namespace {

engine::WebHost* Host() {
    return engine::WebHost::Current();
}

// type: 0 down, 1 move, 2 up; x and y are fractions of the canvas.
SDL_Event FingerEvent(int type, double finger, float x, float y) {
    SDL_Event event{};
    event.type = type == 0 ? SDL_FINGERDOWN : type == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void palomir_web_touch(int type, double finger, float x, float y) {
    if (Host())
        Host()->Handle(FingerEvent(type, finger, x, y));
}

// The browser took the touches over (a system gesture): every pointer held is cancelled.
EMSCRIPTEN_KEEPALIVE void palomir_web_touch_cancel() {
    if (Host())
        Host()->CancelInput();
}

// type as for touches; button 1 left, 2 middle, 3 right; x and y in canvas pixels.
EMSCRIPTEN_KEEPALIVE void palomir_web_mouse(int type, int button, int x, int y) {
    if (!Host())
        return;
    SDL_Event event{};
    if (type == 1) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = type == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = static_cast<Uint8>(button);
        event.button.x = x;
        event.button.y = y;
    }
    Host()->Handle(event);
}

// `key` is an SDL key code.
EMSCRIPTEN_KEEPALIVE void palomir_web_key(int key, int down, int repeat) {
    if (!Host())
        return;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.repeat = static_cast<Uint8>(repeat);
    Host()->Handle(event);
}

EMSCRIPTEN_KEEPALIVE void palomir_web_resize(int width, int height) {
    if (!Host())
        return;
    try {
        Host()->Resize(width, height);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The canvas keeps its size: ") + e.what());
    }
}

EMSCRIPTEN_KEEPALIVE void palomir_web_hidden(int hidden) {
    if (Host())
        Host()->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void palomir_web_gesture() {
    if (Host())
        Host()->Gesture();
}

// Saves written whose flush to the browser's storage has not finished (or failed).
EMSCRIPTEN_KEEPALIVE int palomir_web_saves_pending() {
    return engine::SaveFlush::Pending() ? 1 : 0;
}

// The driver takes over from the first frame on (a test that compares frames with a native run).
EMSCRIPTEN_KEEPALIVE void palomir_web_drive_from_start() {
    engine::WebHost::DriveFromStart();
    if (Host())
        Host()->Drive();
}

// One command of docs/driver.md; the answer is one line of JSON, valid until the next call.
// From the first command on, the game's time moves only through the driver.
EMSCRIPTEN_KEEPALIVE const char* palomir_web_driver(const char* command) {
    static std::string answer;
    static std::ostringstream out;
    static std::unique_ptr<engine::Driver> driver;
    if (!Host()) {
        answer = R"({"ok":false,"error":"the game has not started"})";
        return answer.c_str();
    }
    if (!driver) {
        driver = std::make_unique<engine::Driver>(*Host(), out);
        Host()->Drive();
    }
    out.str({});
    driver->Execute(command);
    answer = out.str();
    while (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    return answer.c_str();
}
}
