#include "nonogram/LogicGroupViewControll.h"

#include <stdexcept>
#include <string>

#include "framework/utilities/UIExtension.h"
#include "nonogram/ClueLayout.h"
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

    // Dimmed as every evaluation leaves the label of a complete line, so a fresh board and a
    // restored one look alike.
    UIExtension::SetAlpha(*CreateText(0), DIMMED_ALPHA);
    isCompleted = true;
    SetShown(completeImage, true);
    return 0;
}

void LogicGroupViewControll::SetSize(float width, float height, float fontSize) {
    const ClueLayout::Labels labels{width, height, fontSize};
    for (LogicText* label : logicTexts) {
        label->fontSize = fontSize;
        const int digits = static_cast<int>(label->text.size());
        label->Init(isHorizontal ? ClueLayout::RowLabelWidth(labels, digits) : width, height);
    }
}

int LogicGroupViewControll::LifeModeCompleteCheck(const std::vector<Logic>& logics) {
    const std::vector<Logic>& solution = logicGroupModel.logics;
    // Every label is set from this evaluation, also those the walk below does not reach: a label
    // left as an earlier evaluation set it would stay dimmed after its run was erased in free
    // mode, or after a switch to life mode turned a fill that satisfied it Wrong.
    std::vector<bool> satisfied(logicTexts.size(), false);
    size_t i = 0;
    size_t j = 0;
    bool exact = true;
    while (i < solution.size() && j < logics.size()) {
        if (solution[i].PerfectCompare(logics[j])) {
            if (i < satisfied.size())
                satisfied[i] = true;
            ++i;
            ++j;
            continue;
        }
        exact = false;
        if (solution[i].startIndex < logics[j].startIndex) {
            // This clue has no run at its place; the run may belong to a later clue.
            ++i;
        } else {
            if (solution[i].startIndex == logics[j].startIndex)
                ++i;
            ++j;
        }
    }
    const bool complete = exact && solution.size() == logics.size();
    // A line without clues has its "0" label, dimmed exactly when the line is complete.
    if (solution.empty() && !satisfied.empty())
        satisfied[0] = complete;
    for (size_t k = 0; k < logicTexts.size(); ++k)
        UIExtension::SetAlpha(*logicTexts[k], satisfied[k] ? DIMMED_ALPHA : 1);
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
    // Set on every evaluation, not only on a change: a life-mode evaluation before it may have
    // dimmed single clues of a line that is not complete.
    for (LogicText* label : logicTexts)
        UIExtension::SetAlpha(*label, isCompleted ? DIMMED_ALPHA : 1);
    SetShown(completeImage, isCompleted);
    return r;
}

}  // namespace Quillfen::Nonogram
