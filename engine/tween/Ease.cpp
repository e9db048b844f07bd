/*
 * Bends linear progress with plain polynomials, one per curve.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutBack: {
            // The customary overshoot: about ten per cent past the goal.
            constexpr float OVERSHOOT = 1.70158f;
            const float u = t - 1;
            // u runs from -1 to 0, so the start gives 1 - 2.70158 + 1.70158 = 0.
            return 1 + (OVERSHOOT + 1) * u * u * u + OVERSHOOT * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f)
                return 8 * t * t * t * t;
            const float u = 2 - 2 * t;
            // Mirrors the first half: t = 0.75 gives u = 0.5 and 1 - 0.0625 / 2 = 0.96875.
            return 1 - u * u * u * u / 2;
        }
    }
    return t;
}

}  // namespace engine
