/*
 * Shows the clues of one line as labels and judges the player's runs against them by one of two
 * rules. Init copies the model, builds the labels and sets the starting state; SetSize must follow
 * it, since it only reaches labels that exist. Both check methods share isCompleted, so the change
 * they return is relative to whichever of Init or a check ran last.
 */
#include "nonogram/LogicGroupViewControll.h"

#include <stdexcept>
#include <string>

#include "framework/utilities/UIExtension.h"
#include "nonogram/LogicText.h"

namespace Quillfen::Nonogram {

namespace {

// The marks are optional; a null one is skipped.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

void LogicGroupViewControll::ClearTexts() {
    for (LogicText* label : logicTexts)
        engine::GameObject::Destroy(label->gameObject());
    logicTexts.clear();
}

LogicText* LogicGroupViewControll::CreateText(int value) {
    LogicText* label = textTemplate(textParent != nullptr ? textParent->gameObject() : nullptr);
    label->text = std::to_string(value);
    logicTexts.push_back(label);
    return label;
}

int LogicGroupViewControll::Init(const LogicGroupModel& model, bool horizontal) {
    isHorizontal = horizontal;
    logicGroupModel = model;
    ClearTexts();
    if (!textTemplate)
        throw std::logic_error("LogicGroupViewControll: the clue label template is not set");

    if (!model.logics.empty()) {
        for (const Logic& logic : model.logics) {
            // logicTexts keeps the model's order, so label i belongs to clue i. For a column only
            // the sibling order is reversed: clues 1, 2, 3 from the bottom end up as 3, 2, 1 from
            // the top.
            LogicText* label = CreateText(logic.value);
            if (label->IsTwoDigit())
                label->color = TWO_DIGIT_COLOR;
            // Column clues read top down while the model runs bottom up.
            if (!isHorizontal)
                label->gameObject()->SetAsFirstSibling();
        }
        isCompleted = false;
        SetShown(completeImage, false);
        return 1;
    }

    CreateText(0);
    isCompleted = true;
    SetShown(completeImage, true);
    return 0;
}

void LogicGroupViewControll::SetSize(float width, float height, float fontSize) {
    for (LogicText* label : logicTexts) {
        label->fontSize = fontSize;
        // With a width of 18.8 and a font of 22, a row's "10" gets 37.6 while its "5" keeps 18.8.
        // Columns keep the plain width.
        const bool widen = isHorizontal && width < fontSize && label->IsTwoDigit();
        label->Init(widen ? 2 * width : width, height);
    }
}

// Walks clues and runs together by start position. For clues (2, 0) and (1, 4), written as length
// and start, and a single run (1, 4), the first clue is passed over and the second is dimmed, yet
// the line is not complete.
int LogicGroupViewControll::LifeModeCompleteCheck(const std::vector<Logic>& logics) {
    const std::vector<Logic>& solution = logicGroupModel.logics;
    size_t i = 0;
    size_t j = 0;
    bool exact = true;
    while (i < solution.size() && j < logics.size()) {
        if (solution[i].PerfectCompare(logics[j])) {
            if (i < logicTexts.size())
                UIExtension::SetAlpha(*logicTexts[i], DIMMED_ALPHA);
            ++i;
            ++j;
            continue;
        }
        if (i < logicTexts.size())
            UIExtension::SetAlpha(*logicTexts[i], 1);
        exact = false;
        if (solution[i].startIndex < logics[j].startIndex) {
            // This clue has no run at its place; the run may belong to a later clue.
            ++i;
        } else {
            // A run at the clue's own start but of another length uses up both; a run starting
            // before the clue is skipped alone, and the clue is tried against the next run.
            if (solution[i].startIndex == logics[j].startIndex)
                ++i;
            ++j;
        }
    }
    // The walk stops when either list ends, so exact alone is not enough: clues (2, 0) and (1, 4)
    // against the run (2, 0) never mismatch, but 2 clues against 1 run is incomplete.
    const bool complete = exact && solution.size() == logics.size();
    SetShown(completeImage, complete);
    if (complete == isCompleted)
        return 0;
    isCompleted = complete;
    return complete ? 1 : -1;
}

int LogicGroupViewControll::CompleteCheckWhenNoLifeMode(const std::vector<Logic>& logics) {
    const std::vector<Logic>& solution = logicGroupModel.logics;
    bool matching = solution.size() == logics.size();
    // The sizes were compared first, which keeps logics[k] in range.
    for (size_t k = 0; matching && k < solution.size(); ++k)
        matching = solution[k].ValueCompare(logics[k]);
    if (matching && !isCompleted) {
        isCompleted = true;
        return 1;
    }
    if (!matching && isCompleted) {
        isCompleted = false;
        return -1;
    }
    return 0;
}

int LogicGroupViewControll::NoLifeModeCompleteCheck(const std::vector<Logic>& logics) {
    // Positions are not compared: any board whose runs have the clues' lengths in order completes
    // the line, even where it differs from the picture.
    const int r = CompleteCheckWhenNoLifeMode(logics);
    // Here the labels dim or brighten all together, and only when the line's state changes; single
    // clues are not marked.
    if (r != 0) {
        const float alpha = r > 0 ? DIMMED_ALPHA : 1;
        for (LogicText* label : logicTexts)
            UIExtension::SetAlpha(*label, alpha);
        SetShown(completeImage, r > 0);
    }
    return r;
}

}  // namespace Quillfen::Nonogram
