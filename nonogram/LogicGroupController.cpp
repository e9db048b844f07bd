/*
 * Builds a clue view for each column and row and judges the lines by comparing their clues with
 * the runs of fills on the board. A view's check returns 1 when its line has just become complete,
 * -1 when it has ceased to be, and 0 otherwise; subtracting this keeps the count of incomplete
 * lines current, and at zero completeAction is raised. The checks read cells from the
 * LogicChecker, and auto-cross writes crosses back to it. Init has to come before any check, since
 * it supplies the map, the views and the starting count.
 */
#include "nonogram/LogicGroupController.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "nonogram/ClueLayout.h"
#include "nonogram/GameController.h"
#include "nonogram/LogicChecker.h"
#include "nonogram/LogicGroupModel.h"
#include "nonogram/NonogramSetting.h"

namespace Quillfen::Nonogram {

namespace {

LogicGroupViewControll* CreateView(const LogicGroupViewControll::Prefab& prefab,
                                   engine::RectTransform* holder) {
    if (!prefab)
        throw std::logic_error("LogicGroupController: a clue view template is not set");
    return prefab(holder != nullptr ? holder->gameObject() : nullptr);
}

}  // namespace

// Emptying the lists along with destroying the views leaves no pointer here to a view that is
// going away.
void LogicGroupController::DestroyViews() {
    for (auto* views : {&verticalviewController, &horizontalviewController}) {
        for (LogicGroupViewControll* view : *views)
            engine::GameObject::Destroy(view->gameObject());
        views->clear();
    }
}

void LogicGroupController::Init(const NonogramMap& map) {
    DestroyViews();
    nonogramMap = &map;
    // Sized in advance because the rows are created from the top down but stored by y, so each
    // view lands at its own index whatever the order of creation.
    verticalviewController.assign(map.width, nullptr);
    horizontalviewController.assign(map.height, nullptr);
    unCompleteLogicGroupCount = 0;

    for (int x = 0; x < map.width; ++x) {
        LogicGroupViewControll* view = CreateView(vLogicGroupTemplate, verticalLogicGroupHolder);
        // A view's Init returns 1 for a line with clues and 0 for one without, which is complete
        // from the start. On a 5 x 5 map where a single row is empty and every column has clues,
        // the count starts at 9.
        unCompleteLogicGroupCount += view->Init(map.verticalLogicGroups[x], false);
        verticalviewController[x] = view;
    }
    // The holder lays its children out from the top in creation order, so the top row comes first.
    for (int y = map.height - 1; y >= 0; --y) {
        LogicGroupViewControll* view = CreateView(hLogicGroupTemplate, horizontalLogicGroupHolder);
        unCompleteLogicGroupCount += view->Init(map.horizontalLogicGroups[y], true);
        horizontalviewController[y] = view;
    }

    // One label size is worked out from the whole map and given to every view. This waits until
    // the views are built, because SetSize works on the labels that their Init created.
    const ClueLayout::Labels labels = ClueLayout::For(map);
    for (LogicGroupViewControll* view : verticalviewController)
        view->SetSize(labels.width, labels.height, labels.fontSize);
    for (int y = map.height - 1; y >= 0; --y)
        horizontalviewController[y]->SetSize(labels.width, labels.height, labels.fontSize);
}

void LogicGroupController::VerticalCompleteCheck(int x, bool useAutoCross) {
    const bool lifeMode = NonogramSetting::LifeMode;
    LogicChecker& checker = *gameController->logicChecker;
    const std::vector<Logic> runs = LogicGroupModel::GenerateVerticalLogicsWithCellChecker(
        x, nonogramMap->height,
        [&checker](int cx, int cy) { return checker.IsColorMarkedCell(cx, cy); });
    LogicGroupViewControll& view = *verticalviewController.at(x);
    const int change =
        lifeMode ? view.LifeModeCompleteCheck(runs) : view.NoLifeModeCompleteCheck(runs);
    // Only the step to complete crosses, so a line that stays complete is never crossed again.
    if (change == 1 && useAutoCross && NonogramSetting::AutoCross)
        checker.VerticalAutoCross(x);
    // With 3 lines incomplete, a change of 1 leaves 2 and a change of -1 makes it 4. The crossing
    // above comes first, so listeners of completeAction find the line already crossed.
    unCompleteLogicGroupCount -= change;
    CompleteCheck();
}

// Mirrors the column check, reading runs from x = 0. Fills at x = 0, 1 and 3 give a run of 2 at 0
// and a run of 1 at 3. If the clues are 2 at 0 and 1 at 4, free mode takes the row as complete
// because the lengths agree, while the life-mode comparison does not.
void LogicGroupController::HorizontalCompleteCheck(int y, bool useAutoCross) {
    const bool lifeMode = NonogramSetting::LifeMode;
    LogicChecker& checker = *gameController->logicChecker;
    const std::vector<Logic> runs = LogicGroupModel::GenerateHorizontalLogicsWithCellChecker(
        y, nonogramMap->width,
        [&checker](int cx, int cy) { return checker.IsColorMarkedCell(cx, cy); });
    LogicGroupViewControll& view = *horizontalviewController.at(y);
    const int change =
        lifeMode ? view.LifeModeCompleteCheck(runs) : view.NoLifeModeCompleteCheck(runs);
    if (change == 1 && useAutoCross && NonogramSetting::AutoCross)
        checker.HoriziontalAutoCross(y);
    unCompleteLogicGroupCount -= change;
    CompleteCheck();
}

// On a solved board where no line changes, the count stays at zero and every check raises
// completeAction, 20 times for a 10 x 10 board.
void LogicGroupController::AllCheckLogicGroup() {
    for (int x = 0; x < static_cast<int>(verticalviewController.size()); ++x)
        VerticalCompleteCheck(x, true);
    for (int y = 0; y < static_cast<int>(horizontalviewController.size()); ++y)
        HorizontalCompleteCheck(y, true);
}

// The line checks cross on the step to complete, a step that a line without clues does not take on
// a fresh board because its view starts out complete. This goes by the stored state instead and
// evaluates nothing anew.
void LogicGroupController::EmptyLogicGroupAutoCross() {
    if (!NonogramSetting::AutoCross)
        return;
    LogicChecker& checker = *gameController->logicChecker;
    for (int x = 0; x < static_cast<int>(verticalviewController.size()); ++x) {
        if (verticalviewController[x]->IsCompleted())
            checker.VerticalAutoCross(x);
    }
    for (int y = 0; y < static_cast<int>(horizontalviewController.size()); ++y) {
        if (horizontalviewController[y]->IsCompleted())
            checker.HoriziontalAutoCross(y);
    }
}

void LogicGroupController::CompleteCheck() {
    // Raised on every check that leaves nothing incomplete, also when nothing changed.
    if (unCompleteLogicGroupCount == 0)
        completeAction.Invoke();
}

// Sets every view that has an outline, not just the two chosen, so the former outline goes off
// without having to be remembered.
void LogicGroupController::SetActiveOutline(engine::Vector2Int index) {
    for (int x = 0; x < static_cast<int>(verticalviewController.size()); ++x) {
        if (engine::GameObject* outline = verticalviewController[x]->outline)
            outline->SetActive(x == index.x);
    }
    for (int y = 0; y < static_cast<int>(horizontalviewController.size()); ++y) {
        if (engine::GameObject* outline = horizontalviewController[y]->outline)
            outline->SetActive(y == index.y);
    }
}

// Answers from the view's last evaluation without reading the board. An index that has no view
// throws std::out_of_range.
bool LogicGroupController::GetVerticalLogicGroupCompleted(int x) const {
    return verticalviewController.at(x)->IsCompleted();
}

bool LogicGroupController::GetHorizontalLogicGroupCompleted(int y) const {
    return horizontalviewController.at(y)->IsCompleted();
}

}  // namespace Quillfen::Nonogram
