#include "nonogram/CrossController.h"

#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"
#include "framework/singletons/InstantiateObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"
#include "nonogram/GameController.h"
#include "nonogram/controls/InputController.h"

namespace Quillfen::Nonogram {

void CrossController::Init() {
    crossPool = std::make_unique<GameObjPool>(
        std::make_unique<InstantiateObjectFactory<engine::GameObject>>(crossTemplate, gameObject()),
        ObjPoolData(gameObject(), 10));
    dictionaryOfActiveCross.clear();
}

engine::GameObject* CrossController::PlaceCross(engine::Vector2Int index) {
    // A cell shows one mark: the game controller removes the old one first, but a stray second
    // mark must not leak a pooled cross.
    RemoveCross(index);
    engine::GameObject* cross = crossPool->Pop();
    Fit(*cross, index);
    dictionaryOfActiveCross[index] = cross;
    return cross;
}

void CrossController::FitCrosses() {
    for (auto& [index, cross] : dictionaryOfActiveCross)
        Fit(*cross, index);
}

void CrossController::Fit(engine::GameObject& cross, engine::Vector2Int index) const {
    engine::RectTransform& rect = cross.transform();
    rect.anchoredPosition =
        gameController->inputController->CellIndexToInputFieldAnchoredPosition(index);
    const float cellSize = gameController->cellSize;
    rect.sizeDelta = {cellSize, cellSize};
}

void CrossController::AddCross(engine::Vector2Int index) {
    engine::GameObject* cross = PlaceCross(index);
    if (auto* darkModeColor = cross->GetComponent<DarkModeColor>()) {
        darkModeColor->SetEnabled(true);
        // Applied even when the component thinks it shows the present look already: the image
        // may have been red while the component was off.
        darkModeColor->DarkModeChanged(DarkMode::UseDarkMode());
    }
}

void CrossController::AddWrongCross(engine::Vector2Int index) {
    engine::GameObject* cross = PlaceCross(index);
    if (auto* image = cross->GetComponent<engine::Image>())
        image->color = {1, 0, 0, 1};
    if (auto* darkModeColor = cross->GetComponent<DarkModeColor>())
        darkModeColor->SetEnabled(false);
}

void CrossController::RemoveCross(engine::Vector2Int index) {
    auto it = dictionaryOfActiveCross.find(index);
    if (it == dictionaryOfActiveCross.end())
        return;
    crossPool->Push(it->second);
    dictionaryOfActiveCross.erase(it);
}

}  // namespace Quillfen::Nonogram
