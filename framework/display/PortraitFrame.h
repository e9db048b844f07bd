// Keeps its rectangle in the portrait reference layout's proportions (576 x 1024) inside a
// parent that is wider than those: centred, as tall as the parent and as wide as the proportions
// allow, so a landscape or square window shows the whole layout as large as it fits. In a parent
// as narrow as the reference or narrower it covers the whole parent, so tall phones keep their
// extra height. It is fitted again in every layout pass, so a new screen shape shows in the
// frame in which it came.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace Quillfen {

class PortraitFrame : public engine::Behaviour {
public:
    static constexpr engine::Vector2 REFERENCE{576, 1024};

    // The frame's size inside a parent of this size.
    static engine::Vector2 SizeIn(engine::Vector2 parent);
    // The width of the frame over the whole screen, in the units of the canvas that holds
    // `element`.
    static float ScreenFrameWidth(const engine::RectTransform& element);

private:
    void Layout() override;
};

}  // namespace Quillfen
