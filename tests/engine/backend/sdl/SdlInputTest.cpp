/*
 * Feeds hand-built SDL events to SdlInput and checks what reaches the engine's Input. No window is
 * opened: each event goes through Handle with fixed window and output sizes, which scale mouse
 * positions to output pixels counted from the bottom. Input queues the results until BeginFrame,
 * so a test sends events, begins a frame, and then compares pointer events as short strings or
 * asks for key states. SdlInput remembers which buttons and fingers are down between calls, and
 * much of the testing is about that memory: releases without a press, reused finger ids, and
 * cancelling.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A window of 100 x 200 whose output has twice the pixels, as on a high-density screen.
constexpr Vector2Int WINDOW{100, 200};
// Twice the window in both directions, so a mapping that forgot to scale would give wrong
// positions.
constexpr Vector2Int OUTPUT{200, 400};

// The event is zeroed first, so fields a test does not set, such as the repeat flag, have a known
// value.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// The device defaults to 0, an ordinary mouse. SDL_TOUCH_MOUSEID marks mouse events that SDL made
// up from a touch.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, with y counted from the top. The
// default touch device is one that differs from SDL_MOUSE_TOUCHID, which marks touches made up
// from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The names are looked up by enum value, so both arrays must stay in the order of the enums.
// Positions are cut to whole numbers, which keeps the strings exact.
std::string Describe(const PointerInput& p) {
    static const char* types[] = {"Down", "Move", "Up", "Cancel"};
    static const char* buttons[] = {"Left", "Right", "Middle"};
    return std::string(types[static_cast<int>(p.type)]) + "(" + std::to_string(p.pointerId) + "," +
           buttons[static_cast<int>(p.button)] + " " + std::to_string(int(p.position.x)) + "," +
           std::to_string(int(p.position.y)) + ")";
}

class SdlInputTest : public testing::Test {
protected:
    // Returns what Handle returns, which tells whether the mapping took the event. That need not
    // mean something was queued: a mouse release without a press is taken and gives nothing.
    bool Send(const SDL_Event& e) { return mapping.Handle(e, input, WINDOW, OUTPUT); }
    // The pointer events queued since the last call.
    std::vector<std::string> Pointers() {
        std::vector<std::string> out;
        // BeginFrame hands out the queue and also moves the key states on by a frame, so calling
        // this has an effect even where the result is ignored.
        for (const PointerInput& p : input.BeginFrame())
            out.push_back(Describe(p));
        return out;
    }
    using Lines = std::vector<std::string>;

    SdlInput mapping;
    Input input;
};

TEST(SdlInputKeys, MapsTheKeysTheGameKnows) {
    const struct {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A},
                 {SDLK_z, KeyCode::Z},
                 {SDLK_0, KeyCode::Alpha0},
                 {SDLK_9, KeyCode::Alpha9},
                 {SDLK_ESCAPE, KeyCode::Escape},
                 {SDLK_AC_BACK, KeyCode::Escape},
                 {SDLK_RETURN, KeyCode::Return},
                 {SDLK_KP_ENTER, KeyCode::Return},
                 {SDLK_SPACE, KeyCode::Space},
                 {SDLK_BACKSPACE, KeyCode::Backspace},
                 {SDLK_DELETE, KeyCode::Delete},
                 {SDLK_LEFT, KeyCode::LeftArrow},
                 {SDLK_DOWN, KeyCode::DownArrow},
                 {SDLK_LSHIFT, KeyCode::LeftShift},
                 {SDLK_RCTRL, KeyCode::RightControl},
                 {SDLK_RALT, KeyCode::RightAlt},
                 {SDLK_F1, KeyCode::F1},
                 {SDLK_F12, KeyCode::F12},
                 {SDLK_CAPSLOCK, KeyCode::None},
                 {SDLK_F13, KeyCode::None}};
    // Two SDL keys may share one engine key, as both Return keys do, and keys without a
    // counterpart must give None and not a neighbour's code.
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(SdlInput::KeyFor(c.sdl), c.key);
    }
}

TEST_F(SdlInputTest, EscapeReachesKeysDown) {
    EXPECT_TRUE(Send(Key(SDL_KEYDOWN, SDLK_ESCAPE)));
    // Key changes show only once a frame begins, so each event is followed by BeginFrame before
    // the state is read.
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Send(Key(SDL_KEYUP, SDLK_ESCAPE)));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    // A key that maps to None is reported as not taken.
    EXPECT_FALSE(Send(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

TEST_F(SdlInputTest, MouseButtonsArePointersOfTheirOwnAtPixelCentres) {
    // Window pixel (10, 20) from the top left is output pixels 20..22 across and, from the
    // bottom, 400 - 40 - 2 .. 400 - 40; its centre is (21, 359).
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    Send(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 40));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0));
    Send(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 99, 199));
    // Worked for the other points: window (30, 40) gives x 2*30+1 = 61 and y 400-80-1 = 319, and
    // the last pixel (99, 199) gives (199, 1). Left, right and middle have the ids -1, -2 and -3,
    // so buttons held together stay apart.
    EXPECT_EQ(Pointers(),
              (Lines{"Down(-1,Left 21,359)", "Down(-2,Right 21,359)", "Up(-2,Right 61,319)",
                     "Down(-3,Middle 1,399)", "Up(-1,Left 199,1)"}));
}

TEST_F(SdlInputTest, AReleaseWithoutItsPressIsDropped) {
    // The event is taken but queues nothing, so the game never sees an Up without its Down.
    EXPECT_TRUE(Send(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)));
    EXPECT_TRUE(Pointers().empty());
}

TEST_F(SdlInputTest, MotionHoversAndDragsEveryButtonHeld) {
    Send(Motion(10, 20));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
    Send(Motion(20, 20));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 20));
    Send(Motion(30, 20));
    // With no button down a motion is a hover of the left pointer. While just the right button is
    // held, a motion gives that hover and a drag of the right. Once both are held there is one
    // Move for each, in the order they were pressed, and no extra hover.
    EXPECT_EQ(Pointers(),
              (Lines{"Move(-1,Left 21,359)", "Down(-2,Right 21,359)", "Move(-1,Left 41,359)",
                     "Move(-2,Right 41,359)", "Down(-1,Left 41,359)", "Move(-2,Right 61,359)",
                     "Move(-1,Left 61,359)"}));
}

TEST_F(SdlInputTest, EventsMadeUpFromTheOtherDeviceAreIgnored) {
    // SDL can report one touch as a finger and as a mouse, and the reverse. Taking both would
    // press everything twice, so the made-up half is refused.
    EXPECT_FALSE(Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Send(Motion(10, 20, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    EXPECT_TRUE(Pointers().empty());
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeIdFromZero) {
    Send(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 777, 0, 1));
    Send(Finger(SDL_FINGERMOTION, 501, 0.75f, 0.25f));
    Send(Finger(SDL_FINGERUP, 501, 1, 0));
    Send(Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERUP, 777, 0, 1));
    // Finger 501 at (0.5, 0.25) lands at 0.5*200 = 100 and 400-0.25*400 = 300. Its lift frees id
    // 0, which finger 9 then takes while 777 keeps id 1, so SDL's own large ids never reach the
    // game.
    EXPECT_EQ(Pointers(), (Lines{"Down(0,Left 100,300)", "Down(1,Left 0,0)", "Move(0,Left 150,300)",
                                 "Up(0,Left 200,400)", "Down(0,Left 20,360)", "Up(1,Left 0,0)"}));
}

TEST_F(SdlInputTest, UnknownFingersAreIgnored) {
    EXPECT_FALSE(Send(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f)));
    EXPECT_FALSE(Send(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)));
    Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // A second Down for a finger already held is refused, or it would take a second id that a
    // single Up could not free.
    EXPECT_FALSE(Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)));
    EXPECT_EQ(Pointers().size(), 1u);
}

TEST_F(SdlInputTest, CancelAllLetsGoOfEverythingHeld) {
    Send(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f));
    // Empties the queue so that only the cancels are compared below, and begins the frame that
    // makes the shift key count as held.
    Pointers();
    ASSERT_TRUE(input.GetKey(KeyCode::LeftShift));

    mapping.CancelAll(input);
    // Each Cancel carries the pointer's last position: the finger was moved to 0.25, so it ends at
    // 50 and not at 100. This call also begins the frame after which the key reads as released.
    EXPECT_EQ(Pointers(), (Lines{"Cancel(-1,Left 21,359)", "Cancel(0,Left 50,200)"}));
    EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
    // The releases that come later belong to nothing.
    Send(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20));
    // The finger is unknown by now, so its release is refused. The mouse release above is not
    // checked for its result, as a release without a press still counts as taken.
    EXPECT_FALSE(Send(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)));
    EXPECT_TRUE(Pointers().empty());
}

}  // namespace
}  // namespace engine
