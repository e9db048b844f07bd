/*
 * Shows one masterpiece in a pooled entry and passes its presses on. The click listener is added
 * once, in Start, and reads the current members, so a reused entry needs just another SetUp.
 */
#include "game/selection/BigMapSelectButton.h"

#include "engine/ui/Button.h"
#include "framework/localization/LocalizationMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/selection/StagePicture.h"

namespace Quillfen::Palomir {

void BigMapSelectButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add([this] { OnButtonClick(); }, this);
}

void BigMapSelectButton::SetUp(Nonogram::BigStageInfo& info, ClickAction action) {
    bigStageInfo = &info;
    buttonClickAction = std::move(action);
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // Must come before the next line, which reads the colour picture this loads.
    mgr.LoadBigStagePictures(info);
    mapImage->sprite = StagePicture::ShowPixels(info.colorSprite);
    lockImage->SetActive(!mgr.IsCompleteBigStage(info));
    ShowName();
}

// An entry that is off hears no language change; SetUp writes its name afresh when it is used
// again.
void BigMapSelectButton::OnEnable() {
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowName(); }, this);
}

void BigMapSelectButton::OnDisable() {
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void BigMapSelectButton::ShowName() {
    if (bigStageInfo != nullptr)
        mapNameText->text =
            Localization::LocalizationMgr::Instance()->GetString(bigStageInfo->uniqueKey);
}

void BigMapSelectButton::OnButtonClick() {
    if (buttonClickAction && bigStageInfo != nullptr)
        buttonClickAction(*bigStageInfo);
}

}  // namespace Quillfen::Palomir
