/*
 * Draws the board's grid from pooled line images. Init makes an inactive template and a pool whose
 * factory copies the template's look, then calls CreateLine, which hands the lines in use back to
 * the pool, takes new ones and sorts them into the thin and edge lists. DarkModeChanged recolours
 * the thin list and remembers the mode, so that CreateLine can apply it again to a rebuilt grid.
 */
#include "nonogram/GridGenerator.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/singletons/CustomObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"

namespace Quillfen::Nonogram {

namespace {

constexpr int EDGE_STEP = 5;

// Places line i of count + 1 lines, vertical (axis 1) or horizontal (axis 0), i cells from the
// board's lower-left corner. The border lines are moved inwards by half their thickness, so they
// lie inside the board.
void PlaceLine(engine::RectTransform& rect, int axis, int i, int count, float length,
               float cellSize) {
    const bool edge = i % EDGE_STEP == 0;
    const float t =
        edge && i > 0 && i < count ? 2 * GridGenerator::THICKNESS : GridGenerator::THICKNESS;
    float offset = i * cellSize;
    if (i == 0)
        offset += t / 2;
    else if (i == count)
        offset -= t / 2;
    // Anchored to the corner and with the pivot centred across the thickness, the line has its
    // middle exactly at offset.
    rect.anchorMin = rect.anchorMax = {0, 0};
    if (axis == 1) {
        rect.pivot = {0.5f, 0};
        rect.sizeDelta = {t, length};
        rect.anchoredPosition = {offset, 0};
    } else {
        rect.pivot = {0, 0.5f};
        rect.sizeDelta = {length, t};
        rect.anchoredPosition = {0, offset};
    }
}

}  // namespace

void GridGenerator::Init(int width, int height, float cellSize) {
    engine::GameObject* templateObject = engine::GameObject::Create("Line", gameObject());
    templateObject->SetActive(false);
    lineTemplate = templateObject->AddComponent<engine::Image>();
    lineTemplate->raycastTarget = false;
    engine::GameObject* own = gameObject();
    linePool = std::make_unique<MonoObjPool<engine::Image>>(
        std::make_unique<CustomObjectFactory<engine::Image>>([this, own] {
            engine::GameObject* line = engine::GameObject::Create("Line", own);
            auto* image = line->AddComponent<engine::Image>();
            image->sprite = lineTemplate->sprite;
            image->color = lineTemplate->color;
            image->raycastTarget = lineTemplate->raycastTarget;
            return image;
        }),
        ObjPoolData(own, 4));
    CreateLine(width, height, cellSize);
}

void GridGenerator::CreateLine(int width, int height, float cellSize) {
    // Both lists point at lines that go back to the pool here, so they are emptied before the same
    // images are handed out again.
    linePool->PushUsingItems();
    lines.clear();
    edgeLines.clear();
    for (int i = 0; i <= width; ++i) {
        engine::Image* line = linePool->Pop();
        const bool edge = i % EDGE_STEP == 0;
        line->color = edge ? edgeLineColor : lineColor;
        PlaceLine(line->transform(), 1, i, width, height * cellSize, cellSize);
        (edge ? edgeLines : lines).push_back(line);
    }
    for (int j = 0; j <= height; ++j) {
        engine::Image* line = linePool->Pop();
        const bool edge = j % EDGE_STEP == 0;
        line->color = edge ? edgeLineColor : lineColor;
        PlaceLine(line->transform(), 0, j, height, width * cellSize, cellSize);
        (edge ? edgeLines : lines).push_back(line);
    }
    // Later siblings are drawn on top, so thin lines do not cut across the heavier ones.
    for (engine::Image* line : edgeLines)
        line->gameObject()->SetAsLastSibling();
    // The loops above gave the thin lines their light-mode colour, so a mode already received has
    // to be applied again.
    if (darkMode.has_value())
        DarkModeChanged(*darkMode);
}

void GridGenerator::DarkModeChanged(bool mode) {
    darkMode = mode;
    for (engine::Image* line : lines) {
        if (mode) {
            line->color = edgeLineColor;
            line->color.a = 0.3f;
        } else {
            line->color = lineColor;
        }
    }
}

}  // namespace Quillfen::Nonogram
