/*
 * Sizes and places the cursor's frame and bands in units of one cell and switches between the
 * light and dark frame images. Init must run before SetPositionWithIndex, which multiplies by the
 * stored cellSize, zero until then. The dark-mode listener exists from OnEnable to OnDisable.
 */
#include "nonogram/controls/SelectedCellGrid.h"

#include "engine/GameObject.h"
#include "framework/darkmode/DarkMode.h"

namespace Quillfen::Nonogram {

void SelectedCellGrid::Init(float size) {
    cellSize = size;
    CreateLines(size);
    // Only the thickness of each band is set, the height for the row and the width for the column.
    if (horizontalHighlightImage != nullptr)
        horizontalHighlightImage->SetSizeWithCurrentAnchors(1, size);
    if (verticalHighlightImage != nullptr)
        verticalHighlightImage->SetSizeWithCurrentAnchors(0, size);
}

void SelectedCellGrid::CreateLines(float size) {
    if (gridHolder != nullptr) {
        // With anchors and pivot in the lower-left corner, index times cellSize is the position:
        // cell (2, 3) at size 40 lands on (80, 120).
        gridHolder->anchorMin = gridHolder->anchorMax = gridHolder->pivot = {0, 0};
        gridHolder->sizeDelta = {size, size};
    }
    for (engine::RectTransform* grid : {lightGrid, darkGrid}) {
        if (grid != nullptr)
            grid->sizeDelta = {size, size};
    }
}

void SelectedCellGrid::SetPositionWithIndex(engine::Vector2Int index) {
    if (gridHolder != nullptr)
        gridHolder->anchoredPosition = {index.x * cellSize, index.y * cellSize};
    if (horizontalHighlightImage != nullptr)
        horizontalHighlightImage->anchoredPosition.y = cellSize * index.y;
    if (verticalHighlightImage != nullptr)
        verticalHighlightImage->anchoredPosition.x = cellSize * index.x;
}

void SelectedCellGrid::OnEnable() {
    if (gridHolder != nullptr)
        gridHolder->gameObject()->SetActive(true);
    // Applied once by hand, since the mode may have changed while no listener was registered.
    OnDarkmodeChanged(DarkMode::UseDarkMode());
    darkModeListener = DarkMode::DrakModeChangeAction.Add([this](bool d) { OnDarkmodeChanged(d); });
}

void SelectedCellGrid::OnDisable() {
    if (gridHolder != nullptr)
        gridHolder->gameObject()->SetActive(false);
    DarkMode::DrakModeChangeAction.Remove(darkModeListener);
}

void SelectedCellGrid::OnDarkmodeChanged(bool darkMode) {
    if (lightGrid != nullptr)
        lightGrid->gameObject()->SetActive(!darkMode);
    if (darkGrid != nullptr)
        darkGrid->gameObject()->SetActive(darkMode);
}

}  // namespace Quillfen::Nonogram
