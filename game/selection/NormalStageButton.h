// One stage of a page of the normal stage selection. A solved stage shows its colour picture
// and its name; an unsolved one shows its number in the floor over "Saved" (in the current
// language) when the progress store holds a board for it, and over its size ("10x10") otherwise.
// A stage whose pictures cannot be used shows "Unavailable" and cannot be pressed. The texts follow
// a change of language while it is shown. Pressing it tells `buttonClickAction` the stage's
// uniqueKey. The scene wires the button, the labels and the
// image; they belong to the button's object tree.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillfen::Palomir {

class NormalStageButton : public engine::Behaviour {
public:
    // "Saved" in English.
    static constexpr const char* SAVED_KEY = "saved";
    // "Unavailable" in English.
    static constexpr const char* UNAVAILABLE_KEY = "unavailable";

    engine::Button* button = nullptr;
    engine::Text* sizeOrSaveText = nullptr;
    // Shown with sizeOrSaveText.
    engine::Text* numberText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Image* paintImage = nullptr;
    std::string uniqueKey;
    std::function<void(const std::string&)> buttonClickAction;

    // Shows the stage as the completion record and the progress store have it now; it is stage
    // `number` of its floor, counting from 1.
    void SetUp(const std::string& uniqueKey, int number);
    void OnButtonClick();

    // "5x5", "10x10", "15x15" or "20x20"; "" for any other size.
    static std::string SizeTypeToString(int sizeType);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int number = 0;
};

}  // namespace Quillfen::Palomir
