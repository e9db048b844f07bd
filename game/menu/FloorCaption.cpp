/*
 * Writes a floor's name into a label from the "menu.floor" text, and repeats it on each language
 * change between OnEnable and OnDisable.
 */
#include "game/menu/FloorCaption.h"

#include "framework/localization/LocalizationMgr.h"
#include "framework/localization/TextTemplate.h"

namespace Quillfen::Palomir {

std::string FloorCaption::FloorName(int floorNumber) {
    const std::string text = Localization::LocalizationMgr::Instance()->GetString("menu.floor");
    const std::string number = std::to_string(floorNumber);
    // A text without the placeholder still gets its number: "Floor" and 2 give "Floor 2".
    if (text.find("{0}") == std::string::npos)
        return text + " " + number;
    return Localization::TextTemplate::Fill(text, {number});
}

void FloorCaption::SetFloor(int number) {
    floorNumber = number;
    Show();
}

void FloorCaption::OnEnable() {
    Show();
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { Show(); }, this);
}

void FloorCaption::OnDisable() {
    // Must name the same owner as Add did, or the handler would go on using this caption after it
    // is disabled.
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void FloorCaption::Show() {
    if (label != nullptr)
        label->text = FloorName(floorNumber);
}

}  // namespace Quillfen::Palomir
