/*
 * Drives the background choice by tapping the popup, then compares the sprites on show with the
 * textures the AssetStore gives for the expected paths. The comparison is by address, so it relies
 * on the store handing out one texture per path while its cache holds. SavedOnDisk decrypts the
 * save in the test's data folder, so a choice counts as saved only once it is in the file. Restart
 * separates what a run remembers from what it loads. The last two tests cover a stored index
 * without pictures and how the tiled images fill differently shaped screens.
 */
#include "game/options/BackgroundSelectPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/AssetStore.h"
#include "engine/Files.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/storage/EncryptUtils.h"
#include "game/app/SaveMgr.h"
#include "game/ui/Theme.h"
#include "tests/game/options/OptionsFixture.h"

namespace Quillfen::Palomir::options_test {
namespace {

class BackgroundSelectPopupTest : public OptionsFixture {
protected:
    // The texture the image shows, or null when it shows none.
    engine::Texture* Shown(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        // EXPECT_NE records the failure but lets the helper run on, so null has to be caught here
        // before GetComponent is called on it.
        if (object == nullptr)
            return nullptr;
        auto* image = object->GetComponent<engine::Image>();
        // A disabled image counts as showing nothing even if it still holds a sprite.
        if (!image->enabled() || !image->sprite)
            return nullptr;
        return image->sprite->GetTexture().get();
    }
    static engine::Texture* Asset(const std::string& path) {
        return engine::AssetStore::LoadTexture(path).get();
    }
    // The index save.dat holds on disk now.
    int SavedOnDisk() const {
        auto text = engine::Files::ReadAllText(dataFolder.Path() / SaveMgr::SAVE_FILE_NAME);
        // An unreadable file and a text that does not parse both end as -1, which no test here
        // expects, so either one fails the comparison.
        if (!text)
            return -1;
        auto data = AppSaveData::FromJson(EncryptUtils::Decrypt(*text));
        return data ? data->backgroundTextureIndex : -1;
    }
    // The choice button the marker sits on; "none" while it is hidden.
    std::string MarkedButton() const {
        engine::GameObject* mark = backgroundSelect->selectMark->gameObject();
        // The marker is a child of the button it marks, so the parent's name tells the choice.
        return mark->activeInHierarchy() ? mark->parent()->name : "none";
    }
};

TEST_F(BackgroundSelectPopupTest, AChoiceShowsItsPicturesSavesAtOnceAndMovesTheMarker) {
    // The bottom picture has its own number: for these three it is one lower than the picture's
    // and wraps round, so 2 goes with 1, 1 with 0 and 0 with 2.
    struct Case {
        int index;
        const char* bottom;
    };
    Open("BackgroundSelect");
    EXPECT_EQ(MarkedButton(), "BackgroundButton0") << "a first run shows background 0";
    // Background 0 is already on show at the start, so it comes last; that way every tap in the
    // loop is a real change.
    for (const Case& c : {Case{2, "1"}, Case{1, "0"}, Case{0, "2"}}) {
        SCOPED_TRACE(c.index);
        const std::string button = "BackgroundButton" + std::to_string(c.index);
        Tap("Popups/BackgroundSelect/Panel/" + button);
        // Without this check a picture missing from the assets could leave both sides of the next
        // comparison null and let it pass.
        ASSERT_NE(Asset("Background/" + std::to_string(c.index)), nullptr);
        EXPECT_EQ(Shown("Background/Picture"), Asset("Background/" + std::to_string(c.index)));
        EXPECT_EQ(Shown("Background/Bottom"), Asset(std::string("Background/Bottom/") + c.bottom));
        // Read while the popup is still open, so the save must come from the tap and not from
        // closing the popup.
        EXPECT_EQ(SavedOnDisk(), c.index);
        EXPECT_EQ(MarkedButton(), button);
        // The thumbnail shows the same pair.
        EXPECT_EQ(Shown("Popups/BackgroundSelect/Panel/" + button + "/Picture/Bottom"),
                  Asset(std::string("Background/Bottom/") + c.bottom));
    }
}

TEST_F(BackgroundSelectPopupTest, TheStageListsBackgroundButtonOpensTheChoice) {
    Tap("Screens/Main/NormalLogicHallButton");
    // The next button belongs to the screen this tap opens, so the run goes on for a while before
    // it is tapped.
    host->Wait(1);
    Tap("Screens/NormalLogicHall/1HallButton");
    host->Wait(1);
    Tap("Screens/MenuButtons/BackgroundButton");
    ASSERT_NE(Find("Popups/BackgroundSelect"), nullptr);
    host->Wait(1);
    Tap("Popups/BackgroundSelect/Panel/BackgroundButton2");
    EXPECT_EQ(Shown("Background/Picture"), Asset("Background/2"));
    EXPECT_EQ(SavedOnDisk(), 2);
    BackKey();
    EXPECT_EQ(Find("Popups/BackgroundSelect"), nullptr);
    EXPECT_NE(Find("Screens/NormalStageSelect"), nullptr) << "the back key closed only the popup";
}

TEST_F(BackgroundSelectPopupTest, TheChoiceComesBackWithThePopupAndTheNextRun) {
    Open("BackgroundSelect");
    Tap("Popups/BackgroundSelect/Panel/BackgroundButton2");
    Tap("Popups/BackgroundSelect/Panel/BackButton");
    EXPECT_EQ(Find("Popups/BackgroundSelect"), nullptr);
    EXPECT_EQ(results, std::vector<std::string>{"null"});
    Open("BackgroundSelect");
    // Checked in the same run first, so that a marker wrong only after the restart points to
    // loading rather than to the popup.
    EXPECT_EQ(MarkedButton(), "BackgroundButton2");

    Restart();
    // The pictures are checked before the popup is opened, because the background itself has to
    // take up the stored choice at the start.
    EXPECT_EQ(Shown("Background/Picture"), Asset("Background/2"));
    EXPECT_EQ(Shown("Background/Bottom"), Asset("Background/Bottom/1"));
    Open("BackgroundSelect");
    EXPECT_EQ(MarkedButton(), "BackgroundButton2");
}

TEST_F(BackgroundSelectPopupTest, AHiddenBackgroundTakesTheChoiceWhenShownAgain) {
    // Kept from before it is hidden, so that switching it on again needs no lookup of an inactive
    // object.
    engine::GameObject* background = Find("Background");
    background->SetActive(false);
    Open("BackgroundSelect");
    Tap("Popups/BackgroundSelect/Panel/BackgroundButton1");
    // The choice was made while the object was inactive, and no frame is asked for before the
    // checks, so activation itself must bring the pictures up to date.
    background->SetActive(true);
    EXPECT_EQ(Shown("Background/Picture"), Asset("Background/1"));
    EXPECT_EQ(Shown("Background/Bottom"), Asset("Background/Bottom/0"));
}

TEST_F(BackgroundSelectPopupTest, TheDarkModeShowsEveryPictureInItsDarkColours) {
    Open("BackgroundSelect");
    Tap("Popups/BackgroundSelect/Panel/BackgroundButton2");
    const auto mean = [](const engine::Texture* texture) {
        double r = 0, g = 0, b = 0;
        for (engine::Color32 p : texture->Pixels32())
            r += p.r, g += p.g, b += p.b;
        // Dividing by 255 times the pixel count turns the byte sums into means from 0 to 1: if
        // every pixel had red 51, r / n would be 51 / 255 = 0.2. Alpha is left out and set to 1.
        const double n = 255.0 * static_cast<double>(texture->Pixels32().size());
        return engine::Color{static_cast<float>(r / n), static_cast<float>(g / n),
                             static_cast<float>(b / n), 1};
    };
    // Going dark, light and dark again with the popup open covers both directions, and a second
    // switch to dark after the first.
    for (bool dark : {true, false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        DarkMode::SetUseDarkMode(dark);
        const std::string look = dark ? "Background/Dark/" : "Background/";
        EXPECT_EQ(Shown("Background/Picture"), Asset(look + "2"));
        EXPECT_EQ(Shown("Background/Bottom"), Asset(look + "Bottom/1"));
        for (int i = 0; i < 3; ++i) {
            const std::string thumbnail =
                "Popups/BackgroundSelect/Panel/BackgroundButton" + std::to_string(i) + "/Picture";
            EXPECT_EQ(Shown(thumbnail), Asset(look + std::to_string(i))) << i;
        }
        // Whatever a host shows around the game continues the picture.
        const engine::Color clear = host->engine().clearColor;
        const engine::Color expected = mean(Asset(look + "2"));
        // The tolerance is far below one byte step (1 / 255 is about 0.0039), so a mean rounded to
        // whole bytes could fail here.
        EXPECT_NEAR(clear.r, expected.r, 1e-4f);
        EXPECT_NEAR(clear.g, expected.g, 1e-4f);
        EXPECT_NEAR(clear.b, expected.b, 1e-4f);
    }
}

TEST_F(BackgroundSelectPopupTest, ASavedChoiceWithoutPicturesShowsThePlainGround) {
    // The popup has buttons for 0 to 2 only, so this index is set and saved directly instead of by
    // a tap.
    SaveMgr::Instance().SetBackground(7);
    ASSERT_TRUE(SaveMgr::Instance().Save());
    // Cleared so that the report looked for below can only come from the new run.
    log.lines.clear();
    // A new run has looked up no picture yet; this one remembers that "Background/7" failed.
    engine::AssetStore::ClearCache();
    Restart();

    EXPECT_EQ(Shown("Background/Picture"), nullptr);
    EXPECT_TRUE(log.Contains("Background/7")) << "the missing picture is reported";
    EXPECT_EQ(Shown("Background/Bottom"), Asset("Background/Bottom/0"));
    // What shows behind the menu.
    engine::GameObject* screens = Find("Screens");
    // The screens would cover the middle of the shot, so they are hidden and frames are run before
    // it is taken.
    screens->SetActive(false);
    Frames();
    const auto shot = host->Screenshot();
    const engine::Color middle = shot->GetPixel(shot->Width() / 2, shot->Height() / 2);
    const engine::Color ground = Theme::BACKGROUND.light;
    EXPECT_NEAR(middle.r, ground.r, 0.01f);
    EXPECT_NEAR(middle.g, ground.g, 0.01f);
    EXPECT_NEAR(middle.b, ground.b, 0.01f);

    screens->SetActive(true);
    Open("BackgroundSelect");
    // No button stands for index 7, so the marker has nowhere to sit until a tap picks a real
    // background.
    EXPECT_EQ(MarkedButton(), "none");
    Tap("Popups/BackgroundSelect/Panel/BackgroundButton1");
    EXPECT_EQ(MarkedButton(), "BackgroundButton1");
    EXPECT_EQ(Shown("Background/Picture"), Asset("Background/1"));
}

TEST_F(BackgroundSelectPopupTest, PicturesKeepTheirProportionsOnEveryScreen) {
    // The first size has the layout's own shape, the second is narrower for its height, the third
    // is wider and the last is landscape.
    for (engine::Vector2Int size : {engine::Vector2Int{576, 1024}, engine::Vector2Int{540, 1200},
                                    engine::Vector2Int{900, 1000}, engine::Vector2Int{1024, 576}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        host->Resize(size.x, size.y);
        Frames();
        const engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        // The portrait layout's frame, at the centre of a wider screen.
        const float frameWidth = std::min(screen.width, screen.height * 576 / 1024);
        for (const char* path : {"Background/Picture", "Background/Bottom"}) {
            SCOPED_TRACE(path);
            auto* image = Find(path)->GetComponent<engine::Image>();
            ASSERT_NE(image->sprite, nullptr) << "no picture: are the assets built?";
            const engine::Vector2 texels = image->sprite->NativeSize();
            // tileSize is in the image's own units; the world scale brings it to the units of the
            // screen rectangle.
            const engine::Vector2 tile = image->tileSize * image->transform().lossyScale().x;
            EXPECT_EQ(engine::Image::Type::Tiled, image->type);
            EXPECT_NEAR(tile.x / tile.y, texels.x / texels.y, 0.01f);
            EXPECT_GE(tile.x, frameWidth - 0.5f) << "one picture spans the layout";
            const engine::Rect shown = Find(path)->transform().WorldRect();
            // The image may reach past the screen's edges but must not stop short of them by more
            // than half a unit.
            EXPECT_LE(shown.xMin(), screen.xMin() + 0.5f) << "repeated to the screen's edges";
            EXPECT_GE(shown.xMax(), screen.xMax() - 0.5f);
        }
        const engine::Rect picture = Find("Background/Picture")->transform().WorldRect();
        EXPECT_LE(picture.yMin(), screen.yMin() + 0.5f) << "the picture covers the screen";
        EXPECT_GE(picture.yMax(), screen.yMax() - 0.5f);
        auto* bottom = Find("Background/Bottom")->GetComponent<engine::Image>();
        EXPECT_NEAR(bottom->transform().WorldRect().yMin(), 0, 0.5f)
            << "the bottom picture stands on the screen's edge";
        EXPECT_NEAR(bottom->tileSize.x * bottom->transform().lossyScale().x, frameWidth, 0.5f)
            << "as wide as the layout";
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::options_test
