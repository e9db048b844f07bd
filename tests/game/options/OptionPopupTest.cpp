/*
 * Taps the option rows and reads every setting back where the game reads it and on the row's
 * switch, with PlayerPrefs checked for a few. Rows() is the table behind the general tests, which
 * loop over it instead of naming each setting. Restart begins a new run, which shows what was
 * stored and what lived only in memory: the exit button stores every change, the back key leaves
 * some unstored. The remaining tests follow single rows to their effects on colours, clicks, the
 * banner and the texts on screen.
 */
#include "game/options/OptionPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/ads/Ads.h"
#include "engine/ads/AdsView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "game/options/OptionToggle.h"
#include "game/ui/Theme.h"
#include "nonogram/NonogramSetting.h"
#include "tests/game/options/OptionsFixture.h"

namespace Quillfen::Palomir::options_test {
namespace {

using Nonogram::NonogramSetting;

constexpr const char* PANEL = "Popups/Option/Panel/";

// One option row: its button, what the game reads for it, and whether a change is stored at
// once or only by the exit button.
struct Row {
    // The value is a function and not a copy, so it gives the setting as it stands at the moment
    // of the call, also after a tap or a restart.
    const char* button;
    std::function<bool()> value;
    bool storedAtOnce;
};

const std::vector<Row>& Rows() {
    // The table outlives a restart within a test, so the lambdas ask for the managers on each call
    // and keep no pointer to them. The ads row is negated because its switch means "ads shown"
    // while the store holds "ads off".
    static const std::vector<Row> rows = {
        {"BGMToggle", [] { return SoundMgr::Instance()->IsMusicON(); }, true},
        {"SoundButton", [] { return SoundMgr::Instance()->IsSoundOn(); }, true},
        {"VibrationButton", []() -> bool { return NonogramSetting::UseVibration; }, false},
        {"AutoCheckButton", []() -> bool { return NonogramSetting::LifeMode; }, false},
        {"AutoFillButton", []() -> bool { return NonogramSetting::AutoCross; }, false},
        {"DarkModeButton", [] { return DarkMode::UseDarkMode(); }, true},
        {"AdsButton", [] { return !engine::Ads::AdsOff(); }, true},
    };
    return rows;
}

class OptionPopupTest : public OptionsFixture {
protected:
    // What the row's mark shows: its check mark, and the switch's position.
    bool MarkShown(const char* button) {
        const std::string row = std::string(PANEL) + button;
        auto* toggle = Find(row + "/Switch")->GetComponent<OptionToggle>();
        // The check mark counts as shown when its object can be found, and it has to agree with
        // the toggle's own state; a mark left behind by a change fails here.
        const bool checked = Find(row + "/Switch/Knob/CheckMark") != nullptr;
        EXPECT_EQ(checked, toggle->IsOn()) << row;
        return checked;
    }
};

TEST_F(OptionPopupTest, AFirstRunShowsEverySettingOnButDarkMode) {
    Open("Option");
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.button);
        const bool expected = std::string(row.button) != "DarkModeButton";
        EXPECT_EQ(row.value(), expected);
        EXPECT_EQ(MarkShown(row.button), expected);
    }
}

TEST_F(OptionPopupTest, EachRowFlipsItsSettingAndItsMark) {
    Open("Option");
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.button);
        // Each row is tapped twice and so ends as it began, which keeps the sound, colour and
        // other settings from carrying over into the next row's turn.
        const bool before = row.value();
        Tap(std::string(PANEL) + row.button);
        EXPECT_EQ(row.value(), !before);
        EXPECT_EQ(MarkShown(row.button), !before);
        Tap(std::string(PANEL) + row.button);
        EXPECT_EQ(row.value(), before);
        EXPECT_EQ(MarkShown(row.button), before);
    }
}

TEST_F(OptionPopupTest, LeavingByTheBackKeyKeepsTheChangesForThisRunAndStoresOnlySomeOfThem) {
    Open("Option");
    std::vector<bool> before;
    for (const Row& row : Rows()) {
        // The value is taken before the tap, so before[i] is the state that an unstored change has
        // to fall back to.
        before.push_back(row.value());
        Tap(std::string(PANEL) + row.button);
    }
    BackKey();
    EXPECT_EQ(Find("Popups/Option"), nullptr);
    // The back key reports "null" where the exit button reports "exit", which is how the two ways
    // out can be told apart.
    EXPECT_EQ(results, std::vector<std::string>{"null"});
    for (size_t i = 0; i < Rows().size(); ++i) {
        SCOPED_TRACE(Rows()[i].button);
        EXPECT_EQ(Rows()[i].value(), !before[i]) << "the run keeps the change";
    }

    Restart();
    Open("Option");
    for (size_t i = 0; i < Rows().size(); ++i) {
        const Row& row = Rows()[i];
        SCOPED_TRACE(row.button);
        // Music starts on and is stored at once, so after the tap and the restart it reads off.
        // LifeMode also starts on, but its change was never stored, so it reads on again.
        const bool expected = row.storedAtOnce ? !before[i] : before[i];
        EXPECT_EQ(row.value(), expected);
        EXPECT_EQ(MarkShown(row.button), expected);
    }
}

TEST_F(OptionPopupTest, LeavingByTheExitButtonStoresEveryChange) {
    Open("Option");
    std::vector<bool> before;
    for (const Row& row : Rows()) {
        before.push_back(row.value());
        Tap(std::string(PANEL) + row.button);
    }
    Tap(std::string(PANEL) + "ExitButton");
    EXPECT_EQ(Find("Popups/Option"), nullptr);
    EXPECT_EQ(results, std::vector<std::string>{"exit"});

    Restart();
    Open("Option");
    for (size_t i = 0; i < Rows().size(); ++i) {
        SCOPED_TRACE(Rows()[i].button);
        EXPECT_EQ(Rows()[i].value(), !before[i]);
        EXPECT_EQ(MarkShown(Rows()[i].button), !before[i]);
    }
    // The default of -1 is neither of the stored values, so a key that was never written fails.
    // LifeMode went from on to 0, dark mode from off to 1, and the ads row from on to an "ads off"
    // of 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LifeMode", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DarkMode", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(engine::Ads::ADS_OFF_KEY, -1), 1);
}

TEST_F(OptionPopupTest, AStoredDarkModeHoldsFromTheNextStart) {
    Open("Option");
    Tap(std::string(PANEL) + "DarkModeButton");
    BackKey();

    Restart();
    auto* title = Find("Popups/Option/Panel/Title");
    EXPECT_EQ(title, nullptr) << "the popup is closed";
    // Checked before any popup is opened, so the stored choice must have been applied by the start
    // itself.
    EXPECT_TRUE(DarkMode::UseDarkMode()) << "the start applies the stored choice";
    auto* ground = Find("Background")->GetComponent<engine::Image>();
    EXPECT_EQ(ground->color, Theme::BACKGROUND.dark);

    Open("Option");
    EXPECT_TRUE(DarkMode::UseDarkMode());
    EXPECT_TRUE(MarkShown("DarkModeButton"));
    // Storing the light choice as well shows that a change back is written, and not just the first
    // change away from the default.
    Tap(std::string(PANEL) + "DarkModeButton");
    BackKey();
    Restart();
    EXPECT_FALSE(DarkMode::UseDarkMode()) << "and the light choice likewise";
    EXPECT_EQ(Find("Background")->GetComponent<engine::Image>()->color, Theme::BACKGROUND.light);
}

TEST_F(OptionPopupTest, DarkModeRecoloursTheKitAtOnce) {
    Open("Option");
    // Looks the object up by path on every call and reads the Graphic base, so one helper serves
    // both the texts and the images.
    auto colour = [this](const std::string& path) {
        return Find(path)->GetComponent<engine::Graphic>()->color;
    };
    const std::string label = std::string(PANEL) + "AutoCheckButton/Text/Label";
    const std::string note = std::string(PANEL) + "AutoCheckButton/Text/Note";
    const std::string track = std::string(PANEL) + "BGMToggle/Switch";
    EXPECT_EQ(colour(label), Theme::INK.light);
    EXPECT_EQ(colour(note), Theme::INK_SOFT.light);
    EXPECT_EQ(colour(track), Theme::PRIMARY.light) << "music is on";

    Tap(std::string(PANEL) + "DarkModeButton");
    Frames(30);  // the dark-mode switch slides
    EXPECT_EQ(colour(label), Theme::INK.dark);
    EXPECT_EQ(colour(note), Theme::INK_SOFT.dark);
    EXPECT_EQ(colour(track), Theme::PRIMARY.dark);
    // This switch has just been turned on itself, so it must carry the colour of a switch that is
    // on, in its dark version.
    EXPECT_EQ(colour(std::string(PANEL) + "DarkModeButton/Switch"), Theme::PRIMARY.dark);
    EXPECT_EQ(colour(std::string(PANEL) + "SoundButton"), Theme::PANEL_INSET.dark);
    EXPECT_EQ(colour("Background"), Theme::BACKGROUND.dark);
}

TEST_F(OptionPopupTest, TheButtonSoundFollowsTheSoundSwitch) {
    Open("Option");
    // From here the count stays the same for the first two taps, rises by 1 when effects come back
    // on and by 2 with the exit button.
    const int before = Clicks();
    Tap(std::string(PANEL) + "SoundButton");
    // The setting changes before the click would sound, so the tap that turns effects off is
    // already silent and the one that turns them on is heard.
    EXPECT_EQ(Clicks(), before) << "turning effects off is silent";
    Tap(std::string(PANEL) + "VibrationButton");
    EXPECT_EQ(Clicks(), before);
    Tap(std::string(PANEL) + "SoundButton");
    EXPECT_EQ(Clicks(), before + 1) << "turning them on clicks";
    Tap(std::string(PANEL) + "ExitButton");
    EXPECT_EQ(Clicks(), before + 2);
}

TEST_F(OptionPopupTest, TurningAdsOffHidesTheBannerInThisRunAndTheNext) {
    auto bannerShown = [] {
        engine::AdsView* view = engine::AdsView::Installed();
        // Without an installed view there is no banner to ask, so that case reads as not shown.
        return view != nullptr && view->banner()->activeInHierarchy();
    };
    host->Wait(1);  // the application asks for the banner after half a second
    ASSERT_TRUE(bannerShown());

    Open("Option");
    Tap(std::string(PANEL) + "AdsButton");
    Frames();
    // The ad service's own state and the view on screen are checked separately, since either could
    // lag behind the other.
    EXPECT_FALSE(engine::Ads::IsBannerVisible());
    EXPECT_FALSE(bannerShown());

    Restart();
    // The same wait as at the start; without it the banner could be missing only because it had
    // not been asked for yet.
    host->Wait(1);
    EXPECT_FALSE(bannerShown());
    Open("Option");
    EXPECT_FALSE(MarkShown("AdsButton"));
    Tap(std::string(PANEL) + "AdsButton");
    Frames();
    // Turning ads on again brings the banner back within the same run, without a restart.
    EXPECT_TRUE(bannerShown());
}

TEST_F(OptionPopupTest, TheLanguageRowChangesBetweenEnglishAndKoreanAtOnceEverywhere) {
    using Language = Localization::LocalizationMgr::Language;
    auto* localization = Localization::LocalizationMgr::Instance();
    // Set explicitly so that the test does not depend on the language the run started in.
    localization->ChangeLanguage(Language::English);
    Open(OptionPopup::POPUP_ID);
    Frames();
    const auto text = [this](const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->text;
    };
    const std::string name = std::string(PANEL) + "LanguageButton/Name";
    EXPECT_EQ(text(name), "English");
    EXPECT_EQ(text("Popups/Option/Panel/Title"), "Options");

    // Taken after the popup is open, so only the tap on the language row can add to it.
    const int clicks = Clicks();
    Tap(std::string(PANEL) + "LanguageButton");
    EXPECT_EQ(localization->CurrentLanguage(), Language::Korean);
    // The choice is already stored while the popup is open; the default of 0 differs from the
    // expected value, so a missing key fails.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalizationSavedLanguage", 0), 23);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(text(name), "한국어");
    // The popup's own texts and those of the lobby behind it follow without being reopened.
    EXPECT_EQ(text("Popups/Option/Panel/Title"), "설정");
    // This text lies on the screen behind the popup, so it shows that the change reaches objects
    // outside the options.
    EXPECT_EQ(text("Screens/Main/Tagline"), "그림 로직 퍼즐");

    Tap(std::string(PANEL) + "LanguageButton");
    EXPECT_EQ(localization->CurrentLanguage(), Language::English);
    EXPECT_EQ(text(name), "English");
    EXPECT_EQ(text("Screens/Main/Tagline"), "Picture logic puzzles");

    // A language without texts of its own (the developers' key 3) reads as English; the row
    // goes on to Korean.
    BackKey();
    localization->ChangeLanguage(Language::Japanese);
    Open(OptionPopup::POPUP_ID);
    Frames();
    EXPECT_EQ(text(name), "English");
    Tap(std::string(PANEL) + "LanguageButton");
    EXPECT_EQ(localization->CurrentLanguage(), Language::Korean);
}

}  // namespace
}  // namespace Quillfen::Palomir::options_test
