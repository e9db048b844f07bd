/*
 * Keeps the table as a map from key to the texts each row really has, so a missing text is a
 * missing entry and GetString can simply try one language after another. Init fills the map and
 * then settles the language, from the stored choice or else from the device. Later switches go
 * through ChangeLanguage, which updates the current language, the preference store and the
 * listeners in that order.
 */
#include "framework/localization/LocalizationMgr.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/device/Device.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "nlohmann/json.hpp"

namespace Quillfen::Localization {

namespace {

// A cell with no text is the same as no cell: the text shows its key.
std::optional<std::string> Cell(const nlohmann::json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

LocalizationMgr::LocalizationMgr() : validLanguages{Language::English, Language::Korean} {}

void LocalizationMgr::Init() {
    // The table comes first because SetUpLanguage may raise OnLanguageChanged, and a listener that
    // calls GetString then needs the texts.
    LoadTable();
    SetUpLanguage();
}

void LocalizationMgr::LoadTable() {
    // Cleared before anything can fail, so after a failed load no old texts remain and GetString
    // returns keys.
    localizationDatas.clear();
    // This empties the member, so the path must be set again before another Init.
    const std::string asset = std::exchange(localizationAsset, std::string());
    const std::optional<std::string> text = engine::AssetStore::LoadText(asset);
    if (!text) {
        engine::Log::Warning("String table \"" + asset +
                             "\" could not be loaded; texts show their keys");
        return;
    }
    const nlohmann::json table = engine::Json::Parse(*text);
    if (!table.is_array()) {
        engine::Log::Warning("String table \"" + asset +
                             "\" is not a list of rows; texts show their keys");
        return;
    }
    int skipped = 0;
    for (const nlohmann::json& row : table) {
        const std::optional<std::string> key = row.is_object() ? Cell(row, "key") : std::nullopt;
        if (!key) {
            ++skipped;
            continue;
        }
        // A row with a key but neither text is still entered, with an empty map, so it also shuts
        // out a later row of the same key.
        std::map<Language, std::string> texts;
        if (auto english = Cell(row, "english"))
            texts[Language::English] = std::move(*english);
        if (auto korean = Cell(row, "korean"))
            texts[Language::Korean] = std::move(*korean);
        // The first row of a key wins, as a reader of the table would expect.
        if (!localizationDatas.try_emplace(*key, std::move(texts)).second) {
            engine::Log::Warning("String table \"" + asset + "\" holds the key \"" + *key +
                                 "\" more than once; the first row is used");
        }
    }
    if (skipped > 0) {
        engine::Log::Warning("String table \"" + asset + "\": skipped " + std::to_string(skipped) +
                             " rows without a key");
    }
}

void LocalizationMgr::SetUpLanguage() {
    const Language saved = SavedLanguage();
    // The stored choice is assigned directly, not through ChangeLanguage, so restoring it raises
    // no event and writes nothing.
    if (saved != Language::Unknown) {
        // A stored choice stays in force even if the device's language changed since.
        currentLanguage = saved;
        if (!validLanguages.contains(saved)) {
            engine::Log::Warning("The saved language " + std::to_string(static_cast<int>(saved)) +
                                 " is neither English (10) nor Korean (23); it is kept, and "
                                 "texts are shown in English");
        }
        return;
    }
    // The first of the user's languages that the game speaks, as a desktop that lists several
    // (LANGUAGE=fr:ko) or a browser would have it.
    for (Language preferred : engine::Device::GetPreferredLanguages()) {
        // With fr, ko, en this picks Korean. ChangeLanguage also stores the pick, so the next run
        // finds it as the saved language and does not ask the device again.
        if (validLanguages.contains(preferred)) {
            ChangeLanguage(preferred);
            return;
        }
    }
    ChangeLanguage(DEFAULT_LANGUAGE);
}

std::string LocalizationMgr::GetString(const std::string& key) const {
    auto row = localizationDatas.find(key);
    if (row == localizationDatas.end())
        return key;
    // A row with only Korean text yields its key while English is current, since Korean is not
    // tried as a fallback.
    for (Language language : {currentLanguage, DEFAULT_LANGUAGE}) {
        auto text = row->second.find(language);
        if (text != row->second.end())
            return text->second;
    }
    return key;
}

LocalizationMgr::Language LocalizationMgr::SavedLanguage() const {
    // The stored number is cast unchecked, so a value outside the valid languages can come back;
    // SetUpLanguage warns about it.
    return static_cast<Language>(
        PlayerPrefsDatas::GetIntData(SAVED_LANGUAGE_KEY, static_cast<int>(Language::Unknown)));
}

void LocalizationMgr::SetSavedLanguage(Language language) {
    PlayerPrefsDatas::SetIntData(SAVED_LANGUAGE_KEY, static_cast<int>(language));
}

void LocalizationMgr::ChangeLanguage(Language language) {
    if (language == currentLanguage)
        return;
    // Set before the event, so listeners that call GetString already get the new language.
    currentLanguage = language;
    SetSavedLanguage(language);
    OnLanguageChanged->Invoke(language);
}

}  // namespace Quillfen::Localization
