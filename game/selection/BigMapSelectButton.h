// One masterpiece in the lists of "BigMapSelect" and "LookAll": its colour picture, its name,
// and a lock while it has an unsolved tile; the name follows a change of language. Pressing it
// tells buttonClickAction the masterpiece, or does nothing without one. Entries are pooled by the
// popups.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "nonogram/BigStageInfo.h"

namespace Quillfen::Palomir {

class BigMapSelectButton : public engine::Behaviour {
public:
    using ClickAction = std::function<void(Nonogram::BigStageInfo&)>;

    engine::Image* mapImage = nullptr;
    engine::Text* mapNameText = nullptr;
    engine::GameObject* lockImage = nullptr;
    // An element of the catalogue, which outlives the entry.
    Nonogram::BigStageInfo* bigStageInfo = nullptr;
    ClickAction buttonClickAction;

    // Loads the masterpiece's pictures if nothing has yet, as a hall-wide list shows floors
    // that were never opened.
    void SetUp(Nonogram::BigStageInfo& info, ClickAction action);
    void OnButtonClick();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowName();
};

}  // namespace Quillfen::Palomir
