/*
 * Tests the sprites of the kit and the interface elements built from them. The KitSprites tests
 * read pixel rows and textures directly; the KitScene tests build elements on the canvas of a
 * headless host, then switch the dark mode, step the host or send pointer events, and read back
 * colours, sprites and screenshot pixels. The dark mode switch outlives a single test, so the
 * fixture turns it off at the end.
 */
#include "game/ui/Kit.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/headless/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/darkmode/DarkMode.h"
#include "game/ui/KitSprites.h"
#include "game/ui/SlicedImage.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::UiRect;
using Quillfen::DarkMode;
using namespace Quillfen::Palomir;

TEST(KitSprites, EveryIconIsSixteenSquarePixelsAndDrawsSomething) {
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        SCOPED_TRACE(i);
        const auto rows = KitSprites::IconRows(static_cast<Icon>(i));
        ASSERT_EQ(rows.size(), 16u);
        int drawn = 0;
        for (const auto& row : rows) {
            // The sizes are asserted rather than expected, since the arrow test below indexes
            // these rows up to 15 in both directions.
            ASSERT_EQ(row.size(), 16u);
            for (char c : row) {
                ASSERT_TRUE(c == '#' || c == '.') << row;
                drawn += c == '#';
            }
        }
        // Guards against a blank or nearly blank icon: more than 10 of the 256 pixels must be
        // drawn.
        EXPECT_GT(drawn, 10);
        const auto& sprite = KitSprites::IconSprite(static_cast<Icon>(i));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), 16);
    }
}

TEST(KitSprites, TurnedIconsPointTheirWay) {
    // The tip of each arrow is the drawn pixel farthest along its direction: it must lie on the
    // middle line across that direction.
    struct Case {
        Icon icon;
        int dx, dy;  // the direction, y downwards as in the rows
    };
    for (const Case& c : {Case{Icon::ArrowRight, 1, 0}, Case{Icon::ArrowLeft, -1, 0},
                          Case{Icon::ArrowUp, 0, -1}, Case{Icon::ArrowDown, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        const auto rows = KitSprites::IconRows(c.icon);
        // The start value lies below anything `along` can reach, which is -15 at the least for the
        // left and up arrows, so the first drawn pixel is taken. If nothing is drawn, `across`
        // stays -1 and the check fails.
        int best = -100, across = -1;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (rows[y][x] != '#')
                    continue;
                const int along = x * c.dx + y * c.dy;
                // Strictly greater, so of several pixels equally far along the first in row order
                // counts: a tip on rows 7 and 8 gives 7.
                if (along > best) {
                    best = along;
                    across = c.dx != 0 ? y : x;
                }
            }
        }
        // Sixteen pixels have no single middle line, so either of the two central ones will do.
        EXPECT_TRUE(across == 7 || across == 8) << across;
    }
    EXPECT_NE(KitSprites::IconRows(Icon::Undo), KitSprites::IconRows(Icon::Redo));
}

TEST(KitSprites, PressedAndDisabledFacesDifferFromTheNormalOne) {
    using Face = KitSprites::Face;
    // Reads the column at x = 32 from the bottom row up, so a low index is the lip and a higher
    // one the face.
    auto centreColumn = [](const std::shared_ptr<engine::Sprite>& s) {
        std::vector<Color> column;
        for (int y = 0; y < s->GetTexture()->Height(); ++y)
            column.push_back(s->GetTexture()->GetPixel(32, y));
        return column;
    };
    for (auto get : {&KitSprites::Button, &KitSprites::RoundButton}) {
        const auto normal = centreColumn(get(Face::Normal));
        EXPECT_NE(normal, centreColumn(get(Face::Pressed)));
        EXPECT_NE(normal, centreColumn(get(Face::Disabled)));
        // The face is opaque white in the middle and the lip is a darker band at the bottom.
        EXPECT_EQ(normal[40], Color(1, 1, 1, 1));
        EXPECT_LT(normal[2].r, 0.8f);
    }
    // Only the light panel has a shadow under it.
    EXPECT_GT(KitSprites::Panel(false)->GetTexture()->GetPixel(32, 1).a, 0);
    EXPECT_EQ(KitSprites::Panel(true)->GetTexture()->GetPixel(32, 1).a, 0);
}

class KitScene : public testing::Test {
protected:
    // The data folder is a temporary one, so what the host stores there does not carry over to
    // other tests or runs.
    KitScene() {
        engine::HeadlessHost::Options options;
        options.dataFolder = folder.Path();
        host = std::make_unique<engine::HeadlessHost>(options);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
    }
    ~KitScene() override {
        // Reset while the host still exists, so that a test that ended in dark mode, even by a
        // failed assertion, does not hand it on to the next.
        DarkMode::SetUseDarkMode(false);
        host.reset();
    }

    // Declared before the host and so destroyed after it: the folder lasts as long as the host may
    // use it.
    testing_support::TempFolder folder;
    std::unique_ptr<engine::HeadlessHost> host;
    GameObject* canvas = nullptr;
};

TEST_F(KitScene, ElementsFollowTheDarkModeSwitch) {
    Kit::Backdrop(canvas, "Ground");
    GameObject* panel = Kit::Panel(canvas, "Card", UiRect::Center({0, 0}, {400, 500}));
    engine::Text* label = Kit::Label(panel, "Title", "Hello", UiRect::Top(0, 20, {300, 50}));
    engine::Button* button =
        Kit::Button(panel, "Go", "Go", UiRect::Bottom(0, 20, {200, 84}), nullptr);
    engine::Button* round =
        Kit::IconButton(canvas, "Back", Icon::Back, UiRect::Top(-230, 30, {80, 80}), nullptr);
    // The components are fetched once and read after each switch, so the elements must change in
    // place rather than be built anew.
    auto* panelImage = panel->GetComponent<engine::Image>();
    auto* icon = round->gameObject()->FindInChildren("Icon")->GetComponent<engine::Image>();
    auto* face = button->gameObject()->GetComponent<engine::Image>();

    // Run in light, dark and light again, which also catches an element that follows the switch in
    // one direction only. No frame is stepped in between: the new look must be there as soon as
    // the switch returns.
    auto expectLook = [&](bool dark) {
        SCOPED_TRACE(dark ? "dark" : "light");
        EXPECT_EQ(panelImage->color, Theme::PANEL.For(dark));
        EXPECT_EQ(panelImage->sprite, KitSprites::Panel(dark));
        EXPECT_EQ(label->color, Theme::INK.For(dark));
        EXPECT_EQ(face->color, Theme::PRIMARY.For(dark));
        EXPECT_EQ(icon->color, Theme::ON_SECONDARY.For(dark));
    };
    expectLook(false);
    DarkMode::SetUseDarkMode(true);
    expectLook(true);
    // Built while dark, an element starts dark.
    engine::Text* late = Kit::Label(canvas, "Late", "Later", UiRect::Center({}, {200, 40}));
    EXPECT_EQ(late->color, Theme::INK.For(true));
    DarkMode::SetUseDarkMode(false);
    expectLook(false);
}

TEST_F(KitScene, PopupShellIsBuiltHiddenAndTakesTheLookWhenShown) {
    DarkMode::SetUseDarkMode(true);
    Kit::PopupParts parts = Kit::PopupShell(canvas, "Exit", {440, 360}, "Quit?");
    EXPECT_EQ(parts.root->name, "Exit");
    EXPECT_FALSE(parts.root->activeSelf());
    // The mode changes while the popup is inactive, so the light colours expected below show that
    // it takes up the current mode when activated and does not keep the one it was built in.
    DarkMode::SetUseDarkMode(false);
    parts.root->SetActive(true);
    EXPECT_EQ(parts.title->color, Theme::INK.light);
    EXPECT_EQ(parts.panel->GetComponent<engine::Image>()->color, Theme::PANEL.light);
    EXPECT_EQ(parts.title->text, "Quit?");
}

TEST_F(KitScene, ButtonsShowTheirPressedAndDisabledFacesAndClick) {
    int clicks = 0;
    engine::Button* button =
        Kit::Button(canvas, "Go", "Go", UiRect::Center({0, 0}, {240, 84}), [&] { ++clicks; });
    auto* face = button->gameObject()->GetComponent<engine::Image>();
    host->Step();
    // Read after a frame has run, so that the position is the one the canvas has on the host's
    // screen.
    const Vector2 centre = button->transform().WorldRect().center();
    // World y runs upwards and pointer y downwards: on a screen 900 high, a centre at 200 is
    // pressed at 700.
    const float screenY = static_cast<float>(host->Size().y) - centre.y;
    host->PointerDown(0, centre.x, screenY);
    // Each pointer event is followed by a step, since the host handles it in the next frame; press
    // and release in one frame would leave no pressed face to look at.
    host->Step();
    EXPECT_EQ(face->activeSprite(), KitSprites::Button(KitSprites::Face::Pressed));
    host->PointerUp(0, centre.x, screenY);
    host->Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face->activeSprite(), KitSprites::Button(KitSprites::Face::Normal));
    button->interactable = false;
    host->Step();
    EXPECT_EQ(face->activeSprite(), KitSprites::Button(KitSprites::Face::Disabled));
    EXPECT_EQ(button->gameObject()->FindInChildren("Label")->GetComponent<engine::Text>()->text,
              "Go");
}

TEST_F(KitScene, SlicedCornersKeepTheirSizeOnAWidePanel) {
    // A wide panel and a narrow one: the corner's rounding (the first opaque pixel of the top
    // row) sits as far in from the left edge on both, as the corner does not stretch.
    Kit::Backdrop(canvas, "Ground", {{0, 0, 0, 1}, {0, 0, 0, 1}});
    // White on a black ground in both modes, so a red channel above 0.5 marks a panel pixel
    // whatever the mode.
    GameObject* wide =
        Kit::Panel(canvas, "Wide", UiRect::Top(0, 100, {520, 200}), {{1, 1, 1, 1}, {1, 1, 1, 1}});
    GameObject* narrow =
        Kit::Panel(canvas, "Narrow", UiRect::Top(0, 500, {120, 200}), {{1, 1, 1, 1}, {1, 1, 1, 1}});
    host->Step();
    auto shot = host->Screenshot();
    auto inset = [&](GameObject* panel) {
        const engine::Rect r = panel->transform().WorldRect();
        // The topmost pixel row of the panel: an upper edge at 700 gives row 699.
        const int y = static_cast<int>(r.yMax()) - 1;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            if (shot->GetPixel(x, y).r > 0.5f)
                return x - static_cast<int>(r.x);
        }
        // No bright pixel in the row. The -1 fails the check on the wide panel, and on the narrow
        // one it is too far from the wide panel's inset.
        return -1;
    };
    EXPECT_GT(inset(wide), 3);
    // The widths are 520 and 120, so a stretched corner would be over four times as wide on the
    // first panel. One pixel is allowed because the edges are cut to whole pixels.
    EXPECT_NEAR(inset(wide), inset(narrow), 1);
    // The picture is written only when the variable names a file, for looking at the result by
    // eye.
    if (const char* file = std::getenv("PALOMIR_KIT_SHOT"))
        host->SaveScreenshot(file);
}

}  // namespace
