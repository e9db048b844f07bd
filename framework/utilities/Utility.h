// Small helpers for time, the primary pointer, camera extents, random picks and angles.
//
// The random helpers take any standard random bit generator and default to one process-wide
// generator seeded at start; a caller (or a test) that needs repeatable picks passes its own.
// A draw in 0..1 is (g() - g.min()) / (g.max() - g.min()), so both ends can come up.
#pragma once

#include <iterator>
#include <random>
#include <span>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace Quillfen {

class Utility {
public:
    // Milliseconds since 1 January 1970 00:00 UTC.
    static double SystemTimeInMilliseconds();

    // The primary pointer's screen position while it is down (and in the frame it lifts), else
    // (0, 0).
    static engine::Vector2 MousePosition();
    // The primary pointer went down (up) this frame.
    static bool MouseDown();
    static bool MouseUp();

    // The visible width and height of the camera, in world units.
    static float WorldWidth(const engine::Camera& cam);
    static float WorldHeight(const engine::Camera& cam);

    static std::mt19937& DefaultRandom();

    // A uniform draw in 0..1, both ends included.
    template <typename Generator>
    static double RandomValue(Generator& random) {
        const double span = static_cast<double>(Generator::max() - Generator::min());
        return static_cast<double>(random() - Generator::min()) / span;
    }

    // An element of an indexable container at a uniformly drawn index. Throws
    // std::invalid_argument for an empty one.
    template <typename Values, typename Generator = std::mt19937>
    static const auto& RandomValueFrom(const Values& values, Generator& random = DefaultRandom()) {
        if (std::size(values) == 0)
            throw std::invalid_argument("RandomValueFrom: no values to choose from");
        std::uniform_int_distribution<size_t> index(0, std::size(values) - 1);
        return values[index(random)];
    }

    // An index drawn with probability in proportion to its weight. When no index is reached
    // (all weights 0, or a draw of exactly 1) the last index comes back; -1 for no weights.
    template <typename Generator = std::mt19937>
    static int RandomChoose(std::span<const float> probs, Generator& random = DefaultRandom()) {
        float total = 0;
        for (float p : probs)
            total += p;
        return ChooseWith(probs, total * static_cast<float>(RandomValue(random)));
    }

    // The unsigned angle between the vectors, 0 to 180 degrees; 0 when either is zero.
    static float Vector3AngleWith180(engine::Vector3 a, engine::Vector3 b);
    // The side of `fwd` that `targetDir` lies on around `up`: 1, -1, or 0 when in line.
    static int AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up);
    // The angle between the vectors, counted on past 180 up to 360 when `b` lies on the negative
    // side of `a` around the world's up (y) axis (AngleDir -1).
    static float Vector3AngleWith360(engine::Vector3 a, engine::Vector3 b);
    // The vectors are at most 90 degrees apart.
    static bool IsFront(engine::Vector3 p1, engine::Vector3 p2);

private:
    static int ChooseWith(std::span<const float> probs, float s);
};

}  // namespace Quillfen
