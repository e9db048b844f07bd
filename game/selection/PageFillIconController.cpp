/*
 * Shows one dot per page and marks the current one; SetUp stores the count that limits SetPage, so
 * it must run first.
 */
#include "game/selection/PageFillIconController.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Quillfen::Palomir {

void PageFillIconController::SetUp(int pages) {
    maxPage = pages;
    for (size_t i = 0; i < imageSwaps.size(); ++i)
        imageSwaps[i]->gameObject()->SetActive(static_cast<int>(i) < maxPage);
}

void PageFillIconController::SetPage(int page) {
    // A negative maxPage would hand std::clamp reversed bounds, which is undefined.
    const int clamped = std::clamp(page, 0, std::max(maxPage, 0));
    const int shown = std::min(maxPage, static_cast<int>(imageSwaps.size()));
    for (int i = 0; i < shown; ++i)
        imageSwaps[i]->SetSprite(i == clamped, false);
}

}  // namespace Quillfen::Palomir
