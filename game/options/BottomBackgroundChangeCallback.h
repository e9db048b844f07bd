// The picture along the bottom of the screen that goes with the chosen background, shown like
// the background itself. It spans the portrait frame at the centre of its parent
// (PortraitFrame) and takes the picture's height for that width, so it keeps its proportions on
// any screen; on a parent wider than the frame it repeats sideways to the parent's edges.
#pragma once

#include <string>

#include "game/options/BackgroundChangeCallback.h"

namespace Quillfen::Palomir {

class BottomBackgroundChangeCallback : public BackgroundChangeCallback {
public:
    // "Background/Bottom/<n>" ("Background/Dark/Bottom/<n>" for the dark look): choice 0 goes
    // with bottom picture 2, choice 2 with 1, and every other choice with 0.
    static std::string BottomPicturePath(int index, bool darkMode = false);
    // Lays the image along the bottom of a parent of `parentSize` as described above; its
    // rectangle is to be anchored along the parent's bottom edge.
    static void FitAlongBottom(engine::Image& image, engine::Vector2 parentSize);

protected:
    std::string PathFor(int index, bool darkMode) const override {
        return BottomPicturePath(index, darkMode);
    }
    bool SetsClearColor() const override { return false; }
    void Fit(engine::Image& image, engine::Vector2 parentSize) override {
        FitAlongBottom(image, parentSize);
    }
};

}  // namespace Quillfen::Palomir
