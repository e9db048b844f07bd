#include "game/menu/FloorCaption.h"

#include "framework/localization/LocalizationMgr.h"

namespace Quillfen::Palomir {

std::string FloorCaption::FloorName(int floorNumber) {
    std::string text = Localization::LocalizationMgr::Instance()->GetString("menu.floor");
    const std::string number = std::to_string(floorNumber);
    const size_t at = text.find("{0}");
    if (at == std::string::npos)
        return text + " " + number;
    return text.replace(at, 3, number);
}

void FloorCaption::OnEnable() {
    Show();
    Localization::LocalizationMgr::OnLanguageChanged.Add([this](auto) { Show(); }, this);
}

void FloorCaption::OnDisable() {
    Localization::LocalizationMgr::OnLanguageChanged.RemoveOwner(this);
}

void FloorCaption::Show() {
    if (label != nullptr)
        label->text = FloorName(floorNumber);
}

}  // namespace Quillfen::Palomir
