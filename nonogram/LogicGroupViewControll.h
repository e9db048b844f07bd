// The clue view of one column or row: a label per clue, an outline shown while the finger is on
// the line, and a "complete" mark. It judges the line against the player's runs of fills, with
// the life-mode rule (runs in place) or the free-mode rule (run lengths in order), and dims the
// clues it sees satisfied. The scene's template supplies the label template, the labels' holder
// (which lays them out in sibling order) and the two marks.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "nonogram/Logic.h"
#include "nonogram/LogicGroupModel.h"

namespace Quillfen::Nonogram {

class LogicText;

class LogicGroupViewControll : public engine::Behaviour {
public:
    // Builds a fresh copy of a template under `parent` and returns its component.
    using Prefab = std::function<LogicGroupViewControll*(engine::GameObject* parent)>;
    using TextPrefab = std::function<LogicText*(engine::GameObject* parent)>;

    // The colour of clues of two digits or more, so they read apart from two single digits.
    static constexpr engine::Color TWO_DIGIT_COLOR{1, 0.92156863f, 0.015686275f, 1};
    // The alpha of a clue the player has satisfied: paler than the others, still readable.
    static constexpr float DIMMED_ALPHA = 0.8f;

    TextPrefab textTemplate;
    engine::RectTransform* textParent = nullptr;
    engine::GameObject* outline = nullptr;
    engine::GameObject* completeImage = nullptr;
    LogicGroupModel logicGroupModel{{}};
    // One label per clue in the model's order; a single "0" for a line without clues.
    std::vector<LogicText*> logicTexts;
    bool isHorizontal = false;

    bool IsCompleted() const { return isCompleted; }

    // Builds the labels; 1 for a line with clues (it starts incomplete), 0 for one without (it
    // starts complete). A column shows its labels top down, so the last clue comes first.
    int Init(const LogicGroupModel& model, bool horizontal);
    // Sizes every label. A row's label of two digits gets twice the width when the width is
    // narrower than the font.
    void SetSize(float width, float height, float fontSize);
    // Judge the line against `logics`, the player's runs of fills in it, and return the change of
    // IsCompleted: +1 became complete, -1 stopped being complete, 0 unchanged. Each evaluation
    // sets every label and the mark from its own result alone: a clue is dimmed while its run is
    // in place (life mode) or while the whole line is complete (free mode; the "0" of a line
    // without clues follows the line in both modes).
    int LifeModeCompleteCheck(const std::vector<Logic>& logics);
    int NoLifeModeCompleteCheck(const std::vector<Logic>& logics);

private:
    int CompleteCheckWhenNoLifeMode(const std::vector<Logic>& logics);
    void ClearTexts();
    LogicText* CreateText(int value);

    bool isCompleted = false;
};

}  // namespace Quillfen::Nonogram
