// Turns text keys into the text of the current language. Loads the string table once (the
// compiled "strings" asset: rows of key, english, korean and japanese; the japanese column is not
// loaded), picks the language on the first run from the device's languages (the first of the
// user's preferred languages that the game speaks, else English), keeps the choice in
// the preference store, and answers GetString for the rest of the run. A text missing in the
// current language is shown in English. A missing or damaged table is logged as a warning and
// every text shows its key.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Event.h"
#include "engine/RunLocal.h"
#include "engine/device/SystemLanguage.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen::Localization {

class LocalizationMgr : public MonoSingleton<LocalizationMgr> {
public:
    using Language = engine::SystemLanguage;

    static constexpr Language DEFAULT_LANGUAGE = Language::English;

    // Raised after the current language changed, with the new language. Its listeners belong
    // to one run and are dropped when the engine shuts down.
    static inline engine::RunLocal<engine::Event<Language>> OnLanguageChanged;

    LocalizationMgr();

    // Loads the table and sets up the language.
    void Init() override;

    // The text of `key` in the current language, else its English text; `key` itself when no
    // row holds the key or the row has neither text.
    std::string GetString(const std::string& key) const;
    Language CurrentLanguage() const { return currentLanguage; }
    // The languages the device's language may choose on a first run.
    const std::set<Language>& ValidLanguages() const { return validLanguages; }

    // The language chosen last, Language::Unknown when none has ever been chosen.
    Language SavedLanguage() const;
    void SetSavedLanguage(Language language);

    // Any language is accepted and stored; one without texts shows the English ones. Changing to
    // the current language does nothing: nothing is stored and no event is raised.
    void ChangeLanguage(Language language);

    // The asset path of the table, set by the scene before the manager is initialised.
    void SetLocalizationAsset(std::string path) { localizationAsset = std::move(path); }

private:
    static constexpr const char* SAVED_LANGUAGE_KEY = "LocalizationSavedLanguage";

    void LoadTable();
    void SetUpLanguage();

    std::string localizationAsset = "strings";
    std::set<Language> validLanguages;
    std::unordered_map<std::string, std::map<Language, std::string>> localizationDatas;
    // Never a language the device may choose, so the first ChangeLanguage always changes.
    Language currentLanguage = static_cast<Language>(0);
};

}  // namespace Quillfen::Localization
