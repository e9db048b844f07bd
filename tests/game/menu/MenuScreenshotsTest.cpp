// Walks every menu screen and popup in the light and the dark look, in English and Korean and on
// every background, at the reference size, a phone's 540 x 960 and a landscape window, and
// measures that every label and icon on each can be read. With $PALOMIR_SHOTS set it leaves a
// picture of each there for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/device/ToastView.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/storage/PlayerPrefsDatas.h"
#include "game/app/SaveMgr.h"
#include "game/options/OptionPopup.h"
#include "game/selection/BigStagePageController.h"
#include "game/selection/PageFillIconController.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/support/ContrastCheck.h"

namespace Quillfen::Palomir::menu_test {

namespace {

using Language = Localization::LocalizationMgr::Language;
// The look, the language and the background picture.
using Look = std::tuple<bool, Language, int>;

// Each background is seen at two of the three shapes: the reference, a phone and a landscape
// window.
engine::Vector2Int ShapeOf(const Look& look) {
    const engine::Vector2Int shapes[] = {{576, 1024}, {540, 960}, {1024, 576}};
    return shapes[(std::get<2>(look) + (std::get<1>(look) == Language::Korean ? 1 : 0)) % 3];
}

std::string LookName(const Look& look) {
    const engine::Vector2Int shape = ShapeOf(look);
    return std::string(std::get<0>(look) ? "Dark" : "Light") +
           (std::get<1>(look) == Language::Korean ? "Korean" : "English") + "Background" +
           std::to_string(std::get<2>(look)) + "_" + std::to_string(shape.x) + "x" +
           std::to_string(shape.y);
}

class MenuScreenshotsTest : public MenuFixture, public ::testing::WithParamInterface<Look> {
protected:
    MenuScreenshotsTest() {
        const auto [dark, language, background] = GetParam();
        Localization::LocalizationMgr::Instance()->ChangeLanguage(language);
        size = ShapeOf(GetParam());
        Restart();
        SaveMgr::Instance().SetBackground(background);
        // Stored as the player's choice, so that the options popup keeps it when it opens.
        PlayerPrefsDatas::SetIntData(OptionPopup::DARK_MODE_KEY, dark ? 1 : 0);
        DarkMode::SetUseDarkMode(dark);
    }
    // The picture, and every label and icon on it readable.
    void Look(const std::string& name) {
        Shot(name);
        screen_check::ExpectReadable(host->engine(), host->renderer(), name);
    }
    std::string Name(const std::string& what) const {
        const auto [dark, language, background] = GetParam();
        return "menu_" + what + (dark ? "_dark" : "_light") +
               (language == Language::Korean ? "_ko" : "_en") + "_bg" + std::to_string(background) +
               "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    }
};

TEST_P(MenuScreenshotsTest, EveryScreenAndPopup) {
    Wait(0.3);
    Look(Name("0title"));
    Settle();
    EXPECT_TRUE(Shown("Screens/Main"));
    Look(Name("1lobby"));
    Tap("Screens/MenuButtons/OptionButton");
    Settle();
    Look(Name("1option"));
    Tap("Popups/Option/Panel/KeysButton");
    Settle();
    Look(Name("1keys"));
    Back();
    Back();
    Settle();
    Back();
    Settle();
    EXPECT_TRUE(Shown("Popups/Exit"));
    Look(Name("2exit"));
    // Its review button thanks the player in a toast over everything.
    Tap("Popups/Exit/Panel/ReviewButton");
    Wait(0.5);
    const auto toasts = host->engine().FindObjectsOfType<engine::ToastView>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts.front()->gameObject()->GetChild(0)->activeSelf()) << "the toast is shown";
    Look(Name("2exit_toast"));
    Back();
    Tap("Screens/Main/NormalLogicHallButton");
    Settle();
    Look(Name("3normalhall"));

    for (int i : {0, 1, 4, 9})
        Mgr().SetCompleteStage(FloorKeys(0)[i]);
    Nonogram::NonogramProgressSaveController::Progress progress;
    progress.cellStates.assign(5, std::vector<Nonogram::CellState>(5));
    Nonogram::NonogramProgressSaveController::Instance().SetProgress(FloorKeys(0)[2], progress);
    Tap("Screens/NormalLogicHall/1HallButton");
    Settle();
    EXPECT_TRUE(Shown("Screens/NormalStageSelect"));
    Look(Name("4select"));
    Tap("Screens/NormalStageSelect/Pages/Content/Page0/StageButton1");
    Settle();
    EXPECT_TRUE(Shown("Popups/MapView"));
    Look(Name("5mapview"));
    Back();
    Settle();
    Tap("Screens/MenuButtons/BackgroundButton");
    Settle();
    Look(Name("5backgrounds"));
    Back();
    Settle();
    Back();
    Settle();
    Back();
    Settle();
    Tap("Screens/Main/MasterPieceHallButton");
    Settle();
    Look(Name("6masterpiecehall"));
    Tap("Screens/MasterpieceLogicHall/LookAllButton");
    Settle();
    Look(Name("6lookall"));
    Back();
    Settle();
    Tap("Screens/MasterpieceLogicHall/Big1HallButton");
    Settle();
    EXPECT_TRUE(Shown("Screens/BigStageSelect/Title"));
    Look(Name("7masterpiecefloor"));
    // The dots of the pages not shown are seen among the icons and read as icons do, on every
    // background picture.
    auto indicators = host->engine().FindObjectsOfType<BigStagePageController>();
    ASSERT_EQ(indicators.size(), 1u);
    const engine::GameObject* dot =
        indicators[0]->pageFillIconController->imageSwaps.at(1)->image->gameObject();
    const auto measured = screen_check::MeasureLegibility(host->engine(), host->renderer());
    const auto seen = std::find_if(measured.begin(), measured.end(),
                                   [dot](const auto& item) { return item.object == dot; });
    ASSERT_NE(seen, measured.end()) << "a page dot is not measured";
    EXPECT_GE(seen->contrast, screen_check::ICON_CONTRAST);
    Tap("Screens/BigStageSelect/MapsButton");
    Settle();
    Look(Name("7masterpiecelist"));
}

INSTANTIATE_TEST_SUITE_P(Looks, MenuScreenshotsTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Language::English, Language::Korean),
                                            ::testing::Values(0, 1, 2)),
                         [](const auto& info) { return LookName(info.param); });

}  // namespace

}  // namespace Quillfen::Palomir::menu_test
