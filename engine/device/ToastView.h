// Draws the toast on screen (Device::CurrentToast) over everything else: a rounded dark panel with
// white text near the bottom of the safe area, sized to the text, fading in briefly and fading
// out over its last half second. It takes no pointer input. The panel is the object
// "Toast/Panel", active exactly while a toast is drawn, with its text in "Toast/Panel/Text", so
// the driver and the tests see a toast as they see any other element. Every host installs one
// (Launcher::Prepare).
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Text;
class ToastPanel;
struct Toast;

class ToastView : public Behaviour {
public:
    static constexpr double FADE_IN_SECONDS = 0.15;
    static constexpr double FADE_OUT_SECONDS = 0.5;

    // The view of the running engine, made on a persistent root object "Toast" if there is none.
    static ToastView* Install();

    // How opaque a toast is `elapsed` seconds after it was shown: 0 outside its duration.
    static float AlphaAt(const Toast& toast, double elapsed);

    // Where the panel goes on a screen of this size with this safe area, for a text that needs
    // `textSize` pixels; the text is laid out inside `textBox`. All in screen pixels.
    struct Placement {
        Rect panel;
        Rect textBox;
        float fontSize = 0;
        float cornerRadius = 0;
    };
    static float FontSizeFor(Vector2Int screen);
    static float MaxTextWidthFor(Vector2Int screen);
    static Placement Place(Vector2Int screen, const Rect& safeArea, Vector2 textSize);
    // The placement of this text with the installed fonts.
    Placement PlacementFor(const std::string& text, Vector2Int screen, const Rect& safeArea);

protected:
    void Awake() override;
    // Shows, places and fades the panel for the toast of this frame, and stays the last root, so
    // scenes and overlays made after it still draw below.
    void LateUpdate() override;

private:
    void Show(const Toast& toast, float alpha);

    GameObject* panel = nullptr;
    ToastPanel* background = nullptr;
    CanvasGroup* fade = nullptr;
    Text* label = nullptr;
    // Measuring is the costly part of a frame with a toast; the text rarely changes.
    std::string measuredText;
    float measuredFontSize = 0;
    float measuredWidth = 0;
    Vector2 measured;
};

}  // namespace engine
