// The pad's cursor: a one-cell frame over the board with a band across its row and one along its
// column. The frame shows its light or its dark image after the dark-mode switch, following
// every change while the cursor is shown.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace Quillfen::Nonogram {

class SelectedCellGrid : public engine::Behaviour {
public:
    engine::RectTransform* horizontalHighlightImage = nullptr;
    engine::RectTransform* verticalHighlightImage = nullptr;
    engine::RectTransform* gridHolder = nullptr;
    engine::RectTransform* lightGrid = nullptr;
    engine::RectTransform* darkGrid = nullptr;
    float cellSize = 0;

    void Init(float cellSize);
    void CreateLines(float cellSize);
    void SetPositionWithIndex(engine::Vector2Int index);
    void OnDarkmodeChanged(bool darkMode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<bool>::Id darkModeListener = 0;
};

}  // namespace Quillfen::Nonogram
