// The easing curves of the tween facility. Evaluate maps the linear progress t (0 at the start,
// 1 at the end) to the eased progress; every curve gives 0 at 0 and exactly 1 at 1. OutBack
// overshoots past 1 before settling.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    OutQuad,
    OutBack,
    InOutQuart,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
