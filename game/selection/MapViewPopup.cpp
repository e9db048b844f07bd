/*
 * Shows whichever stage the catalogue holds as active when the popup opens, so the caller must set
 * that stage before entering. Replay keeps it active and changes scene.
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
    const Nonogram::StageInfo* stage = mgr.ActiveStageInfo();
    // With no active stage, the picture and name of an earlier opening are cleared.
    if (stage == nullptr) {
        mapImage->sprite = nullptr;
        nameText->text.clear();
        return;
    }
    mapImage->sprite =
        StagePicture::ShowPixels(mgr.normalNonogramController->GetSprite(stage->uniqueKey, true));
    nameText->text = Localization::LocalizationMgr::Instance()->GetString(stage->uniqueKey);
}

void MapViewPopup::OnReplayButtonClick() {
    // The base Close is called because this class's own Close would play the button sound a second
    // time.
    Popup::Close();
    NonogramMgr::Instance()->playBigMap = false;
    engine::Engine::Current().LoadScene("Play");
    SoundMgr::Instance()->PlayButtonSound();
}

void MapViewPopup::Close() {
    Popup::Close();
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
