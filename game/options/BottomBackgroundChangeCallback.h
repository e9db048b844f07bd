// The picture along the bottom of the screen that goes with the chosen background, shown like
// the background itself. Its rectangle spans its parent's width and takes the picture's height
// for that width, so the picture keeps its proportions on any screen.
#pragma once

#include <string>

#include "game/options/BackgroundChangeCallback.h"

namespace Quillfen::Palomir {

class BottomBackgroundChangeCallback : public BackgroundChangeCallback {
public:
    // "Background/Bottom/<n>": choice 0 goes with bottom picture 2, choice 2 with 1, and every
    // other choice with 0.
    static std::string BottomPicturePath(int index);
    // Gives the image's rectangle the height that keeps its picture's proportions at its width.
    static void FitToWidth(engine::Image& image);

protected:
    std::string PathFor(int index) const override { return BottomPicturePath(index); }
    void Fit(engine::Image& image, engine::Vector2 /*parentSize*/) override { FitToWidth(image); }
};

}  // namespace Quillfen::Palomir
