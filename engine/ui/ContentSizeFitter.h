// Sizes its own object to what its content needs: the layout group on the object, or else its
// text label. Each axis either keeps the size it is given or takes the preferred size.
#pragma once

#include "engine/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit on one axis (0 = width, 1 = height) now; fit the width first, as a wrapped
    // label's height depends on it.
    void Fit(int axis);

private:
    void Layout() override {
        Fit(0);
        Fit(1);
    }
};

}  // namespace engine
