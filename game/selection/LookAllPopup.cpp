/*
 * Fills a scroll list with one pooled entry per masterpiece passed to Enter. The pool is made on
 * demand, and the list doubles as the mark that filling has been done.
 */
#include "game/selection/LookAllPopup.h"

#include <any>

#include "engine/Log.h"
#include "framework/singletons/InstantiateObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"
#include "framework/sound/SoundMgr.h"

namespace Quillfen::Palomir {

void LookAllPopup::Enter(const StateMachine::StateArgs& args) {
    CallbackPopup::Enter(args);
    if (!buttonPool) {
        buttonPool = std::make_unique<MonoObjPool<BigMapSelectButton>>(
            std::make_unique<InstantiateObjectFactory<BigMapSelectButton>>(
                bigMapSelectButtonTemplate, inactiveButtonParent),
            ObjPoolData(inactiveButtonParent, ENTRIES_MADE_IN_ADVANCE));
    }
    // Once the list exists, even empty, later openings leave before reading their arguments.
    if (listOfButton)
        return;
    listOfButton.emplace();
    for (const std::any& arg : args) {
        // The closing callback travels among the same arguments, so it is passed over without a
        // warning.
        if (std::any_cast<Popups::PopupClosedDelegate>(&arg) != nullptr)
            continue;
        // any_cast needs the exact type: a pointer to a const BigStageInfo would be skipped too.
        Nonogram::BigStageInfo* const* info = std::any_cast<Nonogram::BigStageInfo*>(&arg);
        if (info == nullptr || *info == nullptr) {
            engine::Log::Warning("LookAll: an argument that is not a masterpiece is skipped");
            continue;
        }
        BigMapSelectButton* entry = buttonPool->Pop();
        listOfButton->emplace_back(entry->gameObject());
        entry->gameObject()->SetParent(scrollRectContent, true);
        entry->SetUp(**info, nullptr);
    }
}

void LookAllPopup::OnBackButtonClick() {
    Close();
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
