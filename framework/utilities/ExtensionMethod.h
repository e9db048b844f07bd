// Helpers over rectangles, cameras and lists.
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "framework/utilities/Utility.h"

class ExtensionMethod {
public:
    // The point with x clamped to the rectangle's x range and y to its y range.
    static engine::Vector2 ClampPoint(const engine::Rect& rect, engine::Vector2 point);
    // The world area the camera shows, centred on its position, with the screen's shape.
    static engine::Rect OrthographicBounds(const engine::Camera& camera);

    // Shuffles the list in place, every order equally likely.
    template <typename T, typename Generator = std::mt19937>
    static void Shuffle(std::vector<T>& list,
                        Generator& random = Quillfen::Utility::DefaultRandom()) {
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> draw(0, n - 1);
            const size_t k = draw(random);
            --n;
            if (k != n)
                std::swap(list[k], list[n]);
        }
    }
};
