// The page indicator of a selection screen: one two-state dot per page, the current page's dot
// in its active look. The scene gives it at least as many dots as the longest floor has pages.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "framework/views/ImageSwap.h"

namespace Quillfen::Palomir {

class PageFillIconController : public engine::Behaviour {
public:
    std::vector<ImageSwap*> imageSwaps;
    int maxPage = 0;

    // Shows the first `maxPage` dots and hides the others.
    void SetUp(int maxPage);
    // Lights the dot of `page` (clamped to 0..maxPage) and dims the others; no size changes.
    void SetPage(int page);
};

}  // namespace Quillfen::Palomir
