// Walks every menu screen of this part and its popups in the light and the dark look and in
// English and Korean, at the reference size and at a phone's 540 x 960. With $PALOMIR_SHOTS set
// it leaves a picture of each there for a person to look at.
#include <gtest/gtest.h>

#include "engine/device/ToastView.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/localization/LocalizationMgr.h"
#include "nonogram/NonogramProgressSaveController.h"
#include "tests/game/menu/MenuFixture.h"

namespace Quillfen::Palomir::menu_test {

namespace {

using Language = Localization::LocalizationMgr::Language;
using Look = std::tuple<bool, Language, int>;

std::string LookName(const Look& look) {
    return std::string(std::get<0>(look) ? "Dark" : "Light") +
           (std::get<1>(look) == Language::Korean ? "Korean" : "English") +
           std::to_string(std::get<2>(look));
}

class MenuScreenshotsTest : public MenuFixture, public ::testing::WithParamInterface<Look> {
protected:
    MenuScreenshotsTest() {
        const auto [dark, language, width] = GetParam();
        Localization::LocalizationMgr::Instance()->ChangeLanguage(language);
        if (width != 576) {
            size = {width, width * 16 / 9};
        }
        Restart();
        DarkMode::SetUseDarkMode(dark);
    }
    std::string Name(const std::string& what) const {
        const auto [dark, language, width] = GetParam();
        return "menu_" + what + (dark ? "_dark" : "_light") +
               (language == Language::Korean ? "_ko" : "_en") + "_" + std::to_string(width);
    }
};

TEST_P(MenuScreenshotsTest, EveryScreenAndPopup) {
    Wait(0.3);
    Shot(Name("0title"));
    Settle();
    EXPECT_TRUE(Shown("Screens/Main"));
    Shot(Name("1lobby"));
    Back();
    Settle();
    EXPECT_TRUE(Shown("Popups/Exit"));
    Shot(Name("2exit"));
    // Its review button thanks the player in a toast over everything.
    Tap("Popups/Exit/Panel/ReviewButton");
    Wait(0.5);
    const auto toasts = host->engine().FindObjectsOfType<engine::ToastView>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts.front()->gameObject()->GetChild(0)->activeSelf()) << "the toast is shown";
    Shot(Name("2exit_toast"));
    Back();
    Tap("Screens/Main/NormalLogicHallButton");
    Settle();
    Shot(Name("3normalhall"));

    for (int i : {0, 1, 4, 9})
        Mgr().SetCompleteStage(FloorKeys(0)[i]);
    Nonogram::NonogramProgressSaveController::Progress progress;
    progress.cellStates.assign(5, std::vector<Nonogram::CellState>(5));
    Nonogram::NonogramProgressSaveController::Instance().SetProgress(FloorKeys(0)[2], progress);
    Tap("Screens/NormalLogicHall/1HallButton");
    Settle();
    EXPECT_TRUE(Shown("Screens/NormalStageSelect"));
    Shot(Name("4select"));
    Tap("Screens/NormalStageSelect/Pages/Content/Page0/StageButton1");
    Settle();
    EXPECT_TRUE(Shown("Popups/MapView"));
    Shot(Name("5mapview"));
    Back();
    Back();
    Settle();
    Back();
    Settle();
    Tap("Screens/Main/MasterPieceHallButton");
    Settle();
    Shot(Name("6masterpiecehall"));
    Tap("Screens/MasterpieceLogicHall/Big1HallButton");
    Settle();
    EXPECT_TRUE(Shown("Screens/BigStageSelect/Title"));
    Shot(Name("7masterpiecefloor"));
}

INSTANTIATE_TEST_SUITE_P(Looks, MenuScreenshotsTest,
                         ::testing::Values(std::make_tuple(false, Language::English, 576),
                                           std::make_tuple(true, Language::English, 576),
                                           std::make_tuple(false, Language::Korean, 576),
                                           std::make_tuple(true, Language::Korean, 540)),
                         [](const auto& info) { return LookName(info.param); });

}  // namespace

}  // namespace Quillfen::Palomir::menu_test
