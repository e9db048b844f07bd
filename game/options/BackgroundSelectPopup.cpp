/*
 * Passes a clicked choice to SaveMgr, saves it and moves the marker; enabling the popup places the
 * marker from the saved index. One marker is shared by all the buttons and moved between them, so
 * `buttons` and `selectMark` must be filled in before the popup is first enabled.
 */
#include "game/options/BackgroundSelectPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/sound/SoundMgr.h"
#include "game/app/SaveMgr.h"

namespace Quillfen::Palomir {

void BackgroundSelectPopup::OnEnable() {
    MarkChoice(SaveMgr::Instance().appSaveData.backgroundTextureIndex);
}

void BackgroundSelectPopup::OnBackgroundButtonClick(int index) {
    SaveMgr& save = SaveMgr::Instance();
    save.SetBackground(index);
    save.Save();
    MarkChoice(index);
    SoundMgr::Instance()->PlayButtonSound();
}

void BackgroundSelectPopup::OnBackButtonClick() {
    Close();
    SoundMgr::Instance()->PlayButtonSound();
}

void BackgroundSelectPopup::MarkChoice(int index) {
    if (index < 0 || static_cast<size_t>(index) >= buttons.size()) {
        engine::Log::Warning("background choice " + std::to_string(index) + " has no button");
        selectMark->gameObject()->SetActive(false);
        return;
    }
    // An earlier index without a button may have hidden the marker.
    selectMark->gameObject()->SetActive(true);
    // Keeps its local placement, so the marker sits at the same corner of every
    // button.
    selectMark->gameObject()->SetParent(buttons[static_cast<size_t>(index)]->gameObject(), false);
}

}  // namespace Quillfen::Palomir
