/*
 * Fills the list from the arguments of each opening and passes the chosen masterpiece back to the
 * page controller. Enter first returns the old entries to the pool, then checks the arguments,
 * takes one entry per masterpiece, and marks and scrolls to the current page. Entries stand in the
 * order of the given masterpieces, so a page number is also an index into listOfButton.
 */
#include "game/selection/BigMapSelectPopup.h"

#include <any>

#include "engine/Log.h"
#include "framework/singletons/InstantiateObjectFactory.h"
#include "framework/singletons/ObjPoolData.h"
#include "framework/sound/SoundMgr.h"
#include "framework/utilities/UIExtension.h"
#include "game/selection/BigStagePageController.h"

namespace Quillfen::Palomir {

void BigMapSelectPopup::Enter(const StateMachine::StateArgs& args) {
    CallbackPopup::Enter(args);
    if (!buttonPool) {
        // Made at the first Enter because the factory needs the template and the parent, which are
        // empty until they are assigned from outside.
        buttonPool = std::make_unique<MonoObjPool<BigMapSelectButton>>(
            std::make_unique<InstantiateObjectFactory<BigMapSelectButton>>(
                bigMapSelectButtonTemplate, inactiveButtonParent),
            ObjPoolData(inactiveButtonParent, ENTRIES_MADE_IN_ADVANCE));
    }
    // Done before the arguments are checked, so a failed opening shows no entries from the last
    // one.
    buttonPool->ReturnAllObjectsToPool();

    // This form of any_cast returns null on a wrong type instead of throwing, and otherwise points
    // at the stored pointer, hence the double indirection. A missing argument, a wrong type and a
    // stored null all end in the warning below.
    BigStagePageController* const* controller =
        args.size() > 0 ? std::any_cast<BigStagePageController*>(&args[0]) : nullptr;
    std::vector<Nonogram::BigStageInfo>* const* infos =
        args.size() > 1 ? std::any_cast<std::vector<Nonogram::BigStageInfo>*>(&args[1]) : nullptr;
    bigStagePageController = controller != nullptr ? *controller : nullptr;
    listOfButton.clear();
    if (bigStagePageController == nullptr || infos == nullptr || *infos == nullptr) {
        engine::Log::Warning(
            "BigMapSelect opened without its page controller and masterpieces; the list stays "
            "empty");
        return;
    }

    for (Nonogram::BigStageInfo& info : **infos) {
        BigMapSelectButton* entry = buttonPool->Pop();
        listOfButton.emplace_back(entry->gameObject());
        entry->gameObject()->SetParent(scrollRectContent, true);
        entry->SetUp(info, [this](Nonogram::BigStageInfo& chosen) { OnButtonClick(chosen); });
    }

    const int page = bigStagePageController->currentPage;
    // The controller keeps its page within its pages; a page it does not list gets no mark.
    engine::GameObject* current = page >= 0 && page < static_cast<int>(listOfButton.size())
                                      ? listOfButton[page].Get()
                                      : nullptr;
    currentMark->SetActive(current != nullptr);
    if (current == nullptr)
        return;
    // One mark serves the whole list and moves to the entry of the current page. Scrolling waits
    // until all entries are in, as they decide where that entry lies.
    currentMark->SetParent(current, false);
    UIExtension::SnapTo(*scrollRect, current->transform());
}

void BigMapSelectPopup::OnButtonClick(Nonogram::BigStageInfo& bigStageInfo) {
    // Needs no null check: entries exist only after Enter has found a controller. The reference
    // stays good while the popup closes, because it names the masterpiece itself and not the
    // entry.
    bigStagePageController->OnMapSelectButtonClick(bigStageInfo);
    stateMachine->Exit(popupID, {});
    SoundMgr::Instance()->PlayButtonSound();
}

void BigMapSelectPopup::OnBackButtonClick() {
    // Leaves the page controller alone, so the page on screen stays as it was.
    Close();
    SoundMgr::Instance()->PlayButtonSound();
}

}  // namespace Quillfen::Palomir
