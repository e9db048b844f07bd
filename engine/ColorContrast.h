// The contrast ratio of two opaque colours as WCAG 2.1 defines it: (L1 + 0.05) / (L2 + 0.05) of
// their relative luminances, lighter over darker, from 1 (the same) to 21 (black on white).
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

inline double RelativeLuminance(Color c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace engine
