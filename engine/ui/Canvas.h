// The root of an interface tree drawn straight over the screen. Its rectangle covers the whole
// screen in canvas units and its scale turns those units into screen pixels, so the world
// coordinates of everything below it are screen pixels. With a CanvasScaler on the same object
// the scale follows the screen size; without one it is `scaleFactor` as set. The canvas fits
// itself when it becomes active and again in every layout pass after the screen size changed.
// A canvas only fits when it is a root object; below another canvas it is a plain rectangle.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Behaviour {
public:
    // Screen pixels per canvas unit.
    float scaleFactor() const { return scale; }
    // Used without a scaler; takes effect at the next fit.
    void SetScaleFactor(float value);
    // Fits the rectangle to the engine's present screen size now.
    void Fit();

    // The nearest canvas at or above this object, or nullptr.
    static Canvas* Of(const GameObject* object);

protected:
    void OnEnable() override { Fit(); }

private:
    void Layout() override;

    float scale = 1;
    float manualScale = 1;
    Vector2Int fittedScreen{-1, -1};
    float fittedScale = -1;
};

}  // namespace engine
