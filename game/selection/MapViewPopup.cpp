/*
 * Fills the popup from the stage that NonogramMgr holds as active, and closes it with or without a
 * replay. The name is looked up again at each change of language, while the picture is set only in
 * Enter.
 */
#include "game/selection/MapViewPopup.h"

#include "engine/Engine.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/selection/StagePicture.h"

namespace Quillfen::Palomir {

void MapViewPopup::Enter(const StateMachine::StateArgs& args) {
    Popup::Enter(args);
    NonogramMgr& mgr = *NonogramMgr::Instance();
    // Without an active stage the popup still opens, with no picture and an empty name.
    const Nonogram::StageInfo* stage = mgr.ActiveStageInfo();
    mapImage->sprite = stage == nullptr
                           ? nullptr
                           : StagePicture::ShowPixels(
                                 mgr.normalNonogramController->GetSprite(stage->uniqueKey, true));
    ShowName();
}

void MapViewPopup::OnEnable() {
    Popup::OnEnable();
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { ShowName(); }, this);
}

void MapViewPopup::OnDisable() {
    Popup::OnDisable();
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void MapViewPopup::ShowName() {
    const Nonogram::StageInfo* stage = NonogramMgr::Instance()->ActiveStageInfo();
    if (stage == nullptr)
        nameText->text.clear();
    else
        nameText->text = Localization::LocalizationMgr::Instance()->GetString(stage->uniqueKey);
}

void MapViewPopup::OnReplayButtonClick() {
    // The base's Close, because this class's own would play the button sound a second time.
    Popup::Close();
    // Pressing a masterpiece tile sets this to true, so a normal stage has to clear it.
    NonogramMgr::Instance()->playBigMap = false;
    engine::Engine::Current().LoadScene("Play");
    SoundMgr::Instance()->PlayButtonSound();
}

void MapViewPopup::Close() {
    Popup::Close();
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
