// The colour reveal of a solved picture: a breadth-first fill from a seed pixel over the whole
// picture, one wave of equal Manhattan distance at a time, copying each reached pixel of the
// colour picture into the target texture. There is no colour test, so every pixel is reached.
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/Texture.h"

namespace Quillfen::Palomir {

class FloodFillColor {
public:
    // A pixel, x from the left and y from the bottom of the texture.
    struct Point {
        Point(int x, int y) : x(x), y(y) {}
        int x;
        int y;
    };

    // Paints `copyTexture` from `colorTexture` wave by wave from (x, y), applying the target once
    // per wave and then waiting `delay` seconds; a w x h picture takes w + h - 1 painted waves
    // and one final wave that finds only visited pixels. Both textures must be the same size: a
    // target of another size is left alone with a warning.
    static engine::Routine FloodFillAnimation(std::shared_ptr<engine::Texture> colorTexture,
                                              std::shared_ptr<engine::Texture> copyTexture, int x,
                                              int y, float delay);
    static bool CheckValidity(int width, int height, Point point);
};

}  // namespace Quillfen::Palomir
