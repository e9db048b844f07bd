/*
 * Checks how the localization manager picks, keeps and changes the game's language, and which text
 * it gives for a key. The fixture controls what a run starts from: the device's languages, a
 * strings.json in a temporary folder, and the saved preferences. A test sets these, calls Restart
 * when a fresh run must take them up, then calls Start and compares texts, stored number and
 * announcements. Lookups fall back from the current language to English and then to the key, and
 * Japanese texts in the table are passed over.
 */
#include "framework/localization/LocalizationMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingDeviceServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PlayerPrefs;
using engine::SystemLanguage;
using Quillfen::Localization::LocalizationMgr;

// The tests read and write this preference as a plain integer, apart from the manager, so the
// stored numbers are pinned: 10 for English and 23 for Korean. Renumbering would misread choices
// saved by earlier runs.
constexpr const char* KEY = "LocalizationSavedLanguage";

constexpr const char* TABLE = R"([
  {"key": "noHint", "english": "No hints left.", "korean": "남은 힌트가 없습니다.", "japanese": "ヒントがありません。"},
  {"key": "ad_loading", "english": "Not ready.", "korean": "준비 중입니다.", "japanese": ""}
])";

class LocalizationMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetStore::SetRoot(assets.Path());
        WriteTable(TABLE);
        engine::Device::Install(device);
        engine.emplace();
    }
    // Takes down in reverse order: the engine ends while its device and asset root are still
    // installed, and the globals are then cleared so that the next test does not inherit a deleted
    // folder.
    void TearDown() override {
        engine.reset();
        engine::Device::Install(nullptr);
        engine::AssetStore::SetRoot({});
    }

    // Replaces the whole file. The temporary stream is destroyed at the end of the statement,
    // which flushes and closes it before a later Restart or Start reads the table.
    void WriteTable(const std::string& text) { std::ofstream(assets / "strings.json") << text; }

    // Ends this run and starts the next, with the preferences read back from their file.
    void Restart() {
        // The engine goes before the preferences are swapped, so that no manager of the old run
        // sees them change. The announced list belongs to the fixture and keeps its entries, which
        // is why tests clear it.
        engine.reset();
        PlayerPrefs::Unload();
        PlayerPrefs::Load();
        engine.emplace();
    }

    // Starts the manager, recording the languages it announces.
    LocalizationMgr& Start() {
        // The listener goes in before the Instance call, since a first run announces its choice
        // while the manager is created. Call this once per run: a second listener would record
        // each change twice.
        LocalizationMgr::OnLanguageChanged->Add(
            [this](SystemLanguage language) { announced.push_back(language); });
        return *LocalizationMgr::Instance();
    }

    testing_support::TempDataFolder prefs;
    testing_support::TempFolder assets;
    std::shared_ptr<engine::RecordingDeviceServices> device =
        std::make_shared<engine::RecordingDeviceServices>();
    std::optional<engine::Engine> engine;
    std::vector<SystemLanguage> announced;
};

TEST_F(LocalizationMgrTest, AFirstRunOnAKoreanDeviceChoosesKoreanAndStoresIt) {
    device->preferredLanguages = {SystemLanguage::Korean};
    LocalizationMgr& mgr = Start();
    EXPECT_EQ(SystemLanguage::Korean, mgr.CurrentLanguage());
    EXPECT_EQ(23, PlayerPrefs::GetInt(KEY, -1));
    EXPECT_EQ(std::vector<SystemLanguage>{SystemLanguage::Korean}, announced);
    EXPECT_EQ("남은 힌트가 없습니다.", mgr.GetString("noHint"));
}

TEST_F(LocalizationMgrTest, AFirstRunOnAnyOtherDeviceChoosesEnglish) {
    for (SystemLanguage system : {SystemLanguage::French, SystemLanguage::Japanese,
                                  SystemLanguage::English, SystemLanguage::Unknown}) {
        SCOPED_TRACE(static_cast<int>(system));
        // Deleting before the restart makes each pass a first run again; otherwise the English
        // stored by the pass before would be kept and the device not asked.
        PlayerPrefs::DeleteAll();
        Restart();
        announced.clear();
        device->preferredLanguages = {system};
        LocalizationMgr& mgr = Start();
        EXPECT_EQ(SystemLanguage::English, mgr.CurrentLanguage());
        EXPECT_EQ(10, PlayerPrefs::GetInt(KEY, -1));
        EXPECT_EQ(std::vector<SystemLanguage>{SystemLanguage::English}, announced);
        EXPECT_EQ("No hints left.", mgr.GetString("noHint"));
    }
}

TEST_F(LocalizationMgrTest, AFirstRunTakesTheFirstOfTheUsersLanguagesThatTheGameSpeaks) {
    using enum SystemLanguage;
    // The device's list is walked in order and the first match wins: French is passed over for
    // Korean, while English ahead of Korean stays English. With no match, or an empty list,
    // English is taken.
    const struct {
        std::vector<SystemLanguage> preferred;
        SystemLanguage chosen;
    } cases[] = {
        {{French, Korean, English}, Korean},
        {{English, Korean}, English},
        {{Japanese, French}, English},
        {{}, English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.preferred));
        PlayerPrefs::DeleteAll();
        Restart();
        device->preferredLanguages = c.preferred;
        EXPECT_EQ(c.chosen, Start().CurrentLanguage());
    }
}

TEST_F(LocalizationMgrTest, ALaterRunKeepsTheStoredLanguageWhateverTheDeviceSays) {
    device->preferredLanguages = {SystemLanguage::Korean};
    Start();
    Restart();
    announced.clear();
    device->preferredLanguages = {SystemLanguage::English};
    LocalizationMgr& mgr = Start();
    EXPECT_EQ(SystemLanguage::Korean, mgr.CurrentLanguage());
    EXPECT_TRUE(announced.empty()) << "a kept language is not announced again";
    EXPECT_EQ(23, PlayerPrefs::GetInt(KEY, -1));
}

// Japanese (the developers' key 3), a language the table has no column for, and numbers that are
// no language at all: the choice stays stored, one warning names it, and the texts are English.
TEST_F(LocalizationMgrTest, AStoredLanguageWithoutTextsIsKeptWithAWarningAndShowsEnglish) {
    for (int stored : {22, 14, 0, -1, 999, 9999}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt(KEY, stored);
        Restart();
        announced.clear();
        testing_support::LogCapture log;
        LocalizationMgr& mgr = Start();
        EXPECT_EQ(stored, static_cast<int>(mgr.CurrentLanguage()));
        EXPECT_EQ("No hints left.", mgr.GetString("noHint"));
        EXPECT_EQ("Not ready.", mgr.GetString("ad_loading"));
        EXPECT_TRUE(announced.empty());
        // The default is 42 because -1 is among the stored values: with -1, a lost preference
        // would pass for a kept one in that pass.
        EXPECT_EQ(stored, PlayerPrefs::GetInt(KEY, 42));
        EXPECT_EQ(1, log.Count(engine::LogLevel::Warning));
        // The trailing space makes the number match whole, so 999 is not found in a message about
        // 9999.
        EXPECT_TRUE(log.Contains("saved language " + std::to_string(stored) + " "));
        EXPECT_TRUE(log.Contains("English"));
    }
    for (int stored : {10, 23}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt(KEY, stored);
        Restart();
        testing_support::LogCapture log;
        Start();
        EXPECT_TRUE(log.lines.empty()) << "a language with texts is not worth a word";
    }
}

TEST_F(LocalizationMgrTest, AMissingTextFallsBackToEnglishThenToTheKey) {
    // Rows are named after the languages that hold a usable text. The row "neither" has Japanese
    // alone, which is not served, so it shows its key throughout.
    WriteTable(R"([
      {"key": "both", "english": "Both", "korean": "둘 다", "japanese": "両方"},
      {"key": "english", "english": "English only", "korean": "", "japanese": ""},
      {"key": "korean", "english": "", "korean": "한국어만", "japanese": "日本語"},
      {"key": "neither", "english": "", "korean": "", "japanese": "日本語だけ"}
    ])");
    Restart();
    LocalizationMgr& mgr = Start();
    struct Case {
        SystemLanguage language;
        const char* both;
        const char* english;
        const char* korean;
    };
    // In Korean, the row "english" has an empty text and gives the English one; in English, the
    // row "korean" is empty and gives its key. Japanese and the number 999 behave like English.
    const Case cases[] = {
        {SystemLanguage::English, "Both", "English only", "korean"},
        {SystemLanguage::Korean, "둘 다", "English only", "한국어만"},
        {SystemLanguage::Japanese, "Both", "English only", "korean"},
        {static_cast<SystemLanguage>(999), "Both", "English only", "korean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        mgr.ChangeLanguage(c.language);
        EXPECT_EQ(c.both, mgr.GetString("both"));
        EXPECT_EQ(c.english, mgr.GetString("english"));
        EXPECT_EQ(c.korean, mgr.GetString("korean"));
        EXPECT_EQ("neither", mgr.GetString("neither"));
    }
}

TEST_F(LocalizationMgrTest, AKeyNoRowHoldsComesBackUnchanged) {
    testing_support::LogCapture log;
    LocalizationMgr& mgr = Start();
    EXPECT_EQ("HowTo9", mgr.GetString("HowTo9"));
    EXPECT_EQ("", mgr.GetString(""));
    // Keys are case-sensitive: the table holds noHint, so this spelling finds no row.
    EXPECT_EQ("NOHINT", mgr.GetString("NOHINT"));
    EXPECT_TRUE(log.lines.empty()) << "a missing key is not worth a log line";
}

TEST_F(LocalizationMgrTest, ChangingToTheCurrentLanguageDoesNothing) {
    device->preferredLanguages = {SystemLanguage::Korean};
    LocalizationMgr& mgr = Start();
    // Deleting the stored value behind the manager's back makes a needless write visible: the key
    // would reappear.
    PlayerPrefs::DeleteKey(KEY);
    announced.clear();
    mgr.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_FALSE(PlayerPrefs::HasKey(KEY)) << "nothing stored";
    EXPECT_TRUE(announced.empty());
}

TEST_F(LocalizationMgrTest, ChangingLanguageStoresItAnnouncesItAndSwitchesTheTexts) {
    LocalizationMgr& mgr = Start();
    announced.clear();
    struct Case {
        SystemLanguage language;
        const char* noHint;
    };
    // Each language differs from the one before it, so each counts as a change; a repeat would be
    // ignored and the total would fall short of three. The first step needs a start in a language
    // other than Korean.
    const Case cases[] = {
        {SystemLanguage::Korean, "남은 힌트가 없습니다."},
        {SystemLanguage::Japanese, "No hints left."},  // no japanese column: English
        {SystemLanguage::English, "No hints left."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        mgr.ChangeLanguage(c.language);
        EXPECT_EQ(c.language, mgr.CurrentLanguage());
        EXPECT_EQ(static_cast<int>(c.language), PlayerPrefs::GetInt(KEY, -1));
        EXPECT_EQ(c.language, announced.back());
        EXPECT_EQ(c.noHint, mgr.GetString("noHint"));
    }
    EXPECT_EQ(3u, announced.size());
}

TEST_F(LocalizationMgrTest, SavedLanguageReadsUnknownUntilOneIsChosen) {
    PlayerPrefs::SetInt(KEY, 10);
    LocalizationMgr& mgr = Start();
    PlayerPrefs::DeleteKey(KEY);
    EXPECT_EQ(SystemLanguage::Unknown, mgr.SavedLanguage());
    mgr.SetSavedLanguage(SystemLanguage::Korean);
    EXPECT_EQ(23, PlayerPrefs::GetInt(KEY, -1));
    EXPECT_EQ(SystemLanguage::English, mgr.CurrentLanguage()) << "writing the preference only";
}

TEST_F(LocalizationMgrTest, OnlyEnglishAndKoreanMayBeChosenFromTheDevice) {
    EXPECT_EQ((std::set<SystemLanguage>{SystemLanguage::English, SystemLanguage::Korean}),
              Start().ValidLanguages());
    EXPECT_EQ(SystemLanguage::English, LocalizationMgr::DEFAULT_LANGUAGE);
}

TEST_F(LocalizationMgrTest, ADamagedTableIsWarnedAboutAndTextsShowTheirKeys) {
    struct Case {
        const char* what;
        std::optional<std::string> table;
    };
    // The last two cases contain noHint and some text for it, yet the key is expected: a table
    // that does not parse as an array of rows is dropped as a whole, with nothing salvaged.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty file", ""},
        {"not JSON", "key\tenglish\tkorean\njunk"},
        {"cut short", R"([{"key": "noHint", "english": "No hi)"},
        {"an object, not rows", R"({"noHint": "No hints left."})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(assets / "strings.json");
        if (c.table)
            WriteTable(*c.table);
        Restart();
        testing_support::LogCapture log;
        LocalizationMgr& mgr = Start();
        EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("strings"));
        EXPECT_EQ("noHint", mgr.GetString("noHint"));
        EXPECT_EQ(SystemLanguage::English, mgr.CurrentLanguage()) << "the language is still set";
    }
}

TEST_F(LocalizationMgrTest, BadRowsAreSkippedAndTheGoodOnesStillServe) {
    // The three skipped rows are the 42, the one without a key and the one with a numeric key. A
    // Korean value that is not a string does not cost its row the English text, and the repeated
    // noHint is reported apart from the skipped count.
    WriteTable(R"([
      42,
      {"english": "no key"},
      {"key": 7, "english": "a number for a key"},
      {"key": "noHint", "english": "No hints left.", "korean": ["not", "text"]},
      {"key": "ad_loading", "english": "", "korean": "준비 중입니다."},
      {"key": "noHint", "english": "a second row"}
    ])");
    Restart();
    testing_support::LogCapture log;
    LocalizationMgr& mgr = Start();
    EXPECT_EQ("No hints left.", mgr.GetString("noHint")) << "the first row of a key wins";
    EXPECT_EQ("ad_loading", mgr.GetString("ad_loading")) << "an empty text shows the key";
    EXPECT_TRUE(log.Contains("skipped 3 rows"));
    EXPECT_TRUE(log.Contains("\"noHint\" more than once"));

    mgr.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ("No hints left.", mgr.GetString("noHint")) << "no Korean text: the English one";
    EXPECT_EQ("준비 중입니다.", mgr.GetString("ad_loading"));
}

TEST_F(LocalizationMgrTest, ListenersOfOneRunDoNotHearTheNext) {
    Start();
    Restart();
    // Start added a listener that captures the fixture. Left in the shared event, it would be
    // called after its test object is gone.
    EXPECT_TRUE(LocalizationMgr::OnLanguageChanged->Empty());
}

TEST_F(LocalizationMgrTest, TheCompiledGameTableServesTheKeysTheGameLooksUp) {
    engine::AssetStore::SetRoot({});
    Restart();
    LocalizationMgr& mgr = Start();
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
        mgr.ChangeLanguage(language);
        for (const char* key : {"noHint", "ad_loading", "HowTo1", "HowTo8"}) {
            SCOPED_TRACE(std::string(key) + " in " + std::to_string(static_cast<int>(language)));
            // A missing text comes back as its key, so a difference means that a text was found;
            // for Korean the English fallback counts too.
            EXPECT_NE(key, mgr.GetString(key));
        }
    }
}

}  // namespace
