/*
 * Keeps a set of labels in step with the current language: Add fills a label at once and remembers
 * its key, and Show rewrites them all on enabling and at each language change until OnDisable
 * unsubscribes.
 */
#include "game/options/LocalizedTexts.h"

#include "framework/localization/LocalizationMgr.h"

namespace Quillfen::Palomir {

void LocalizedTexts::Add(engine::Text* label, std::string key) {
    label->text = Localization::LocalizationMgr::Instance()->GetString(key);
    texts.emplace_back(label, std::move(key));
}

void LocalizedTexts::OnEnable() {
    Show();
    Localization::LocalizationMgr::OnLanguageChanged->Add([this](auto) { Show(); }, this);
}

void LocalizedTexts::OnDisable() {
    Localization::LocalizationMgr::OnLanguageChanged->RemoveOwner(this);
}

void LocalizedTexts::Show() {
    auto* localization = Localization::LocalizationMgr::Instance();
    for (auto& [label, key] : texts)
        label->text = localization->GetString(key);
}

}  // namespace Quillfen::Palomir
