/*
 * Turns a stage's uniqueKey into what one button shows, by asking the catalogue, the progress
 * store and the localization. SetUp does all the drawing and keeps the key and number, so that the
 * language handler, attached only while the button is enabled, can run it again. A press passes
 * the kept key on to buttonClickAction.
 */
#include "game/selection/NormalStageButton.h"

#include "engine/GameObject.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/NormalNonogramController.h"
#include "game/selection/StagePicture.h"
#include "nonogram/NonogramProgressSaveController.h"

namespace Quillfen::Palomir {

void NormalStageButton::SetUp(const std::string& key, int stageNumber) {
    // The language handler passes uniqueKey itself as `key`; that self-assignment leaves the
    // string unchanged.
    uniqueKey = key;
    number = stageNumber;
    NonogramMgr& mgr = *NonogramMgr::Instance();
    const bool available = mgr.normalNonogramController->IsStageAvailable(uniqueKey);
    // Unavailable wins over solved: `complete` is then false, so the number and the label show and
    // no picture is asked for.
    const bool complete = available && mgr.IsCompleteStage(uniqueKey);
    if (button != nullptr)
        button->interactable = available;
    sizeOrSaveText->gameObject()->SetActive(!complete);
    numberText->gameObject()->SetActive(!complete);
    numberText->text = std::to_string(number);
    nameText->gameObject()->SetActive(complete);
    paintImage->gameObject()->SetActive(complete);
    if (!available) {
        sizeOrSaveText->text =
            Localization::LocalizationMgr::Instance()->GetString(UNAVAILABLE_KEY);
    } else if (complete) {
        paintImage->sprite =
            StagePicture::ShowPixels(mgr.normalNonogramController->GetSprite(uniqueKey, true));
        nameText->text = Localization::LocalizationMgr::Instance()->GetString(uniqueKey);
    } else if (Nonogram::NonogramProgressSaveController::Instance().HasProgress(uniqueKey)) {
        sizeOrSaveText->text = Localization::LocalizationMgr::Instance()->GetString(SAVED_KEY);
    } else {
        int sizeType = 0;
        // Only the size written to `sizeType` is used; the returned key is dropped. A size of 15
        // becomes "15x15".
        NormalNonogramController::UniqueKeyDivideKeyAndSizeType(uniqueKey, sizeType);
        sizeOrSaveText->text = SizeTypeToString(sizeType);
    }
}

void NormalStageButton::OnEnable() {
    Localization::LocalizationMgr::OnLanguageChanged->Add(
        [this](auto) {
            // The key is empty until the first SetUp.
            if (!uniqueKey.empty())
                SetUp(uniqueKey, number);
        },
        this);
}

void NormalStageButton::OnDisable() {
    // Matches the owner given to Add; without it each enabling would leave one more handler
    // behind.
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void NormalStageButton::OnButtonClick() {
    if (buttonClickAction)
        buttonClickAction(uniqueKey);
}

std::string NormalStageButton::SizeTypeToString(int sizeType) {
    switch (sizeType) {
        case 5:
            return "5x5";
        case 10:
            return "10x10";
        case 15:
            return "15x15";
        case 20:
            return "20x20";
        default:
            return "";
    }
}

}  // namespace Quillfen::Palomir
