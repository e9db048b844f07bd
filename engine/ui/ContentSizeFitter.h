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

    // Applies the fit now. Width goes first, as a wrapped label's height depends on it.
    void Fit();

private:
    void Layout() override { Fit(); }
};

}  // namespace engine
