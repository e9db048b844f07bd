/*
 * Shows one tile's state and passes its presses on. SetUp stores the tile, sets transparency, mark
 * and face from the two flags, and then goes through DarkModeChanged for the colours, the same
 * path a change of look takes.
 */
#include "game/selection/BigStageButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/utilities/UIExtension.h"

namespace Quillfen::Palomir {

void BigStageButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add([this] { OnButtonClick(); }, this);
}

void BigStageButton::SetUp(const Nonogram::StageInfo& tile, bool isCompleted, bool isSaved) {
    stageInfo = tile;
    saved = isSaved;
    if (questionImage != nullptr)
        UIExtension::SetAlpha(*questionImage, isCompleted ? 0.0f : 1.0f);
    if (questionText != nullptr) {
        questionText->gameObject()->SetActive(!isCompleted);
        questionText->text = isSaved ? "!" : "?";
    }
    if (questionImageSwap != nullptr) {
        // An untouched tile gets the normal face, a saved one the pressed face.
        questionImageSwap->SetSprite(!isSaved, false);
        // A face of its own over the cover goes with it.
        if (questionImageSwap->gameObject() != gameObject())
            questionImageSwap->gameObject()->SetActive(!isCompleted);
    }
    // Last, because the recolouring reads `saved` and keeps the alpha set above.
    DarkModeChanged(DarkMode::UseDarkMode());
}

void BigStageButton::OnButtonClick() {
    if (buttonClickAction)
        buttonClickAction(*this);
}

void BigStageButton::DarkModeChanged(bool dark) {
    darkMode = dark;
    if (questionImage != nullptr)
        questionImage->color = UIExtension::NewAlpha(coverColor.For(dark), questionImage->color.a);
    // A swap that draws on the cover itself is left out: the full colour would undo the
    // transparency of a solved tile.
    if (questionImageSwap != nullptr && questionImageSwap->Image() != questionImage) {
        if (engine::Image* face = questionImageSwap->Image())
            face->color = coverColor.For(dark);
    }
    if (questionText != nullptr)
        questionText->color = (saved ? saveColor : basicColor).For(dark);
}

}  // namespace Quillfen::Palomir
