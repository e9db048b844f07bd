/*
 * Checks what the interface hands to the renderer: which calls, in which order, with which
 * rectangles, colours and font sizes. Each test builds a small tree with the fixture's helpers,
 * and Draw runs one drawing pass into a recording renderer whose calls are then compared. Clipping
 * shows up as PushClip and PopClip around the calls it affects. The tests on text compare the
 * chosen font size with what Fonts::Measure says.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Fonts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rect;

class DrawingTest : public uitest::UiFixture {
protected:
    // Each call uses a new renderer, so the list holds exactly one pass. Tests can change a
    // component and draw again without clearing anything.
    std::vector<uitest::RecordingRenderer::Call> Draw() {
        uitest::RecordingRenderer renderer;
        engine.Draw(renderer);
        return renderer.calls;
    }
};

TEST_F(DrawingTest, FilledImagesShowTheirPartFromTheChosenEdge) {
    using Method = Image::FillMethod;
    using Origin = Image::FillOrigin;
    struct Case {
        const char* name;
        Method method;
        Origin origin;
        float amount;
        // The image is cut, not squeezed: the same share is taken from the rectangle and from the
        // sprite. A quarter from the right keeps 0.25 * 200 = 50 units starting at 150, and 0.25 *
        // 8 = 2 texels starting at 6. Both count y from the bottom.
        Rect dst, src;  // the image is 200 x 100 at (0, 0); the sprite 8 x 4 texels
    };
    const Case cases[] = {
        {"from the left", Method::Horizontal, Origin::Start, 0.25f, {0, 0, 50, 100}, {0, 0, 2, 4}},
        {"from the right", Method::Horizontal, Origin::End, 0.25f, {150, 0, 50, 100}, {6, 0, 2, 4}},
        {"from the bottom", Method::Vertical, Origin::Start, 0.5f, {0, 0, 200, 50}, {0, 0, 8, 2}},
        {"from the top", Method::Vertical, Origin::End, 0.5f, {0, 50, 200, 50}, {0, 2, 8, 2}},
        {"an amount over 1 is full",
         Method::Vertical,
         Origin::End,
         3,
         {0, 0, 200, 100},
         {0, 0, 8, 4}},
    };
    auto* image = MakeImage("gauge", nullptr, {0, 0, 200, 100})->GetComponent<Image>();
    image->sprite = engine::Sprite::Create(engine::Texture::Create(8, 4));
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const auto calls = Draw();
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ("Texture", calls[0].what);
        EXPECT_EQ(c.dst, calls[0].rect);
        EXPECT_EQ(c.src, calls[0].src);
    }
    // Nothing filled means no call at all, not a call with an empty rectangle.
    image->fillAmount = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, TiledImagesRepeatFromATileAtTheCentreCutByTheRectangle) {
    auto* image = MakeImage("wall", nullptr, {0, 0, 200, 100})->GetComponent<Image>();
    image->sprite = engine::Sprite::Create(engine::Texture::Create(8, 4));
    image->type = Image::Type::Tiled;
    struct Case {
        const char* name;
        engine::Vector2 tile;
        // Tiles are laid out from the one in the centre. At a width of 80 it starts at (200 - 80)
        // / 2 = 60, and its neighbours at 60 - 80 = -20 and 60 + 80 = 140; the next would start at
        // 220, outside the rectangle. Rows work the same way: a height of 60 starts at 20, with
        // -40 and 80 beside it.
        std::vector<Rect> tiles;
    };
    const Case cases[] = {
        {"three across, the middle one centred",
         {80, 100},
         {{-20, 0, 80, 100}, {60, 0, 80, 100}, {140, 0, 80, 100}}},
        {"one tile just as large", {200, 100}, {{0, 0, 200, 100}}},
        {"the centred tile cut on both sides",
         {100, 100},
         {{-50, 0, 100, 100}, {50, 0, 100, 100}, {150, 0, 100, 100}}},
        {"a tile larger than the rectangle", {300, 150}, {{-50, -25, 300, 150}}},
        {"three rows of one", {200, 60}, {{0, -40, 200, 60}, {0, 20, 200, 60}, {0, 80, 200, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->tileSize = c.tile;
        const auto calls = Draw();
        // The two extra calls are the clip and its end. Tiles are drawn whole and the clip cuts
        // what sticks out; it is there even when a single tile fits exactly.
        ASSERT_EQ(c.tiles.size() + 2, calls.size());
        EXPECT_EQ("PushClip", calls.front().what);
        EXPECT_EQ((Rect{0, 0, 200, 100}), calls.front().rect);
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ("Texture", calls[i + 1].what);
            EXPECT_EQ(c.tiles[i], calls[i + 1].rect);
            EXPECT_EQ((Rect{0, 0, 8, 4}), calls[i + 1].src) << "every tile is the whole sprite";
        }
        EXPECT_EQ("PopClip", calls.back().what);
    }
    image->tileSize = {};
    const auto simple = Draw();
    ASSERT_EQ(1u, simple.size()) << "without a tile size it is drawn simple";
    EXPECT_EQ((Rect{0, 0, 200, 100}), simple[0].rect);
}

TEST_F(DrawingTest, PreserveAspectCentresTheSpriteAndNoSpriteDrawsAPlainRectangle) {
    auto* image = MakeImage("picture", nullptr, {0, 0, 200, 100})->GetComponent<Image>();
    image->color = {0, 1, 0, 1};
    // Reads the call with at(), which throws if nothing was drawn instead of reading past the end.
    EXPECT_EQ("Fill", Draw().at(0).what);
    image->sprite = engine::Sprite::Create(engine::Texture::Create(4, 4));
    image->preserveAspect = true;
    // The square sprite can grow to 100 x 100 before it meets the height of the rectangle, which
    // leaves (200 - 100) / 2 = 50 on each side.
    EXPECT_EQ((Rect{50, 0, 100, 100}), Draw().at(0).rect);
    image->SetNativeSize();
    EXPECT_EQ((engine::Vector2{4, 4}), image->transform().size());
}

TEST_F(DrawingTest, GroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    GameObject* outer = MakeImage("outer", nullptr, {0, 0, 100, 100});
    GameObject* inner = MakeImage("inner", outer, {0, 0, 50, 50});
    GameObject* sibling = MakeImage("sibling", nullptr, {0, 0, 10, 10});
    outer->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    outer->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* innerGroup = inner->AddComponent<engine::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    (void)sibling;
    auto calls = Draw();
    ASSERT_EQ(3u, calls.size());
    // The image's own alpha times its group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(0.4f, calls[0].color.a);
    // Only groups pass their alpha down, 0.5 * 0.5 = 0.25 here. If the parent image's colour
    // counted as well, this would be 0.2.
    EXPECT_FLOAT_EQ(0.25f, calls[1].color.a);
    EXPECT_FLOAT_EQ(1, calls[2].color.a) << "the fade ends with the group's subtree";
    innerGroup->ignoreParentGroups = true;
    // Without the outer group only the inner 0.5 is left, although the object is still a child of
    // the faded one.
    EXPECT_FLOAT_EQ(0.5f, Draw().at(1).color.a);
}

TEST_F(DrawingTest, ARectMaskClipsItsChildrenOnly) {
    GameObject* viewport = MakeRect("viewport", nullptr, {10, 20, 100, 50});
    viewport->AddComponent<engine::RectMask2D>();
    MakeImage("inside", viewport, {0, 0, 500, 500});
    MakeImage("after", nullptr, {0, 0, 5, 5});
    const auto calls = Draw();
    // The viewport has no graphic of its own, so the clip comes first. The clip must end before
    // the next sibling is drawn, or "after" would be cut as well.
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("PushClip", calls[0].what);
    EXPECT_EQ((Rect{10, 20, 100, 50}), calls[0].rect);
    EXPECT_EQ("Fill", calls[1].what);
    EXPECT_EQ("PopClip", calls[2].what);
    EXPECT_EQ("Fill", calls[3].what);
}

TEST_F(DrawingTest, TextDrawsInScreenPixelsAndBestFitShrinksToTheBox) {
    engine.screenSize = {1152, 2048};  // canvas scale 2
    auto* label = MakeRect("label", nullptr, {0, 0, 100, 40})->AddComponent<engine::Text>();
    label->text = "Hello";
    label->fontSize = 20;
    auto call = Draw().at(0);
    EXPECT_EQ("Text:Hello", call.what);
    // Font size and box are both given in canvas units and drawn in screen pixels, so at scale 2
    // the size 20 becomes 40 and the box of 100 x 40 becomes 200 x 80.
    EXPECT_FLOAT_EQ(40, call.fontSize);
    EXPECT_EQ((Rect{0, 0, 200, 80}), call.rect);

    label->bestFit = true;
    label->minFontSize = 8;
    label->maxFontSize = 60;
    // The fit is found in canvas units, against the unscaled box of 100 x 40; only the drawn size
    // at the end of the test is doubled.
    const float fitted = label->DrawnFontSize();
    engine::TextStyle style = label->Style(fitted);
    EXPECT_LE(engine::Fonts::Measure("Hello", style, 100).x, 100);
    EXPECT_LE(engine::Fonts::Measure("Hello", style, 100).y, 40);
    style.fontSize = fitted + 1;
    const auto bigger = engine::Fonts::Measure("Hello", style, 100);
    EXPECT_TRUE(bigger.x > 100 || bigger.y > 40) << "one size up must no longer fit";
    EXPECT_FLOAT_EQ(2 * fitted, Draw().at(0).fontSize);
}

// The fit tries the largest size, then where the text scales down to, then halves: whatever it
// tries, the answer is the largest whole size that fits, or the least when none does.
TEST_F(DrawingTest, BestFitFindsTheLargestSizeThatFits) {
    const struct {
        const char* text;
        engine::Vector2 box;
        float minSize, maxSize;
        bool wrap;
    } cases[] = {
        {"Hello", {100, 40}, 8, 60, false},
        {"Hello", {1000, 1000}, 8, 60, false},
        {"Hello", {3, 3}, 8, 60, false},
        {"Hello world again", {90, 200}, 6, 80, true},
        {"A much longer line of text", {61, 13}, 4, 90, false},
        {"Hi", {50, 50}, 30, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.x) + " x " +
                     std::to_string(c.box.y));
        auto* label =
            MakeRect("label", nullptr, {0, 0, c.box.x, c.box.y})->AddComponent<engine::Text>();
        label->text = c.text;
        label->wrap = c.wrap;
        label->bestFit = true;
        label->minFontSize = c.minSize;
        label->maxFontSize = c.maxSize;
        // Works out the answer by trying every whole size. It starts from the least size, which
        // stays the answer when nothing fits, as for the 3 x 3 box. The loop goes on after a size
        // that does not fit, so the result is the largest fitting size without assuming that all
        // the smaller ones fit.
        float expected = std::ceil(c.minSize);
        for (int size = static_cast<int>(std::ceil(c.minSize)); size <= c.maxSize; ++size) {
            // A width of 0 measures the text without wrapping.
            const auto need = engine::Fonts::Measure(c.text, label->Style(static_cast<float>(size)),
                                                     c.wrap ? c.box.x : 0);
            if (need.x <= c.box.x && need.y <= c.box.y)
                expected = static_cast<float>(size);
        }
        EXPECT_EQ(label->DrawnFontSize(), expected);
    }
}

TEST_F(DrawingTest, WhatIsScaledToNothingDrawsNothing) {
    GameObject* button = MakeImage("button", nullptr, {0, 0, 100, 40});
    auto* label = MakeRect("label", button, {0, 0, 100, 40})->AddComponent<engine::Text>();
    label->text = "Next";
    label->fontSize = 20;
    const struct {
        float scale;
        size_t calls;
    } cases[] = {{1, 2}, {0.5f, 2}, {0.02f, 1}, {0, 0}};
    // At 0.02 the 20 unit font comes to 0.4 pixels and is left out, while the image still has an
    // area of 2 x 0.8 and is drawn. At 0 the image has no area either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        button->transform().localScale = {c.scale, c.scale, 1};
        // Below a pixel the text goes; the image goes with its area.
        EXPECT_EQ(c.calls, Draw().size());
    }
}

TEST_F(DrawingTest, FadesAndColourTweensMoveTheDrawnColour) {
    auto* image = MakeImage("picture", nullptr, {0, 0, 10, 10})->GetComponent<Image>();
    auto* group = image->gameObject()->AddComponent<engine::CanvasGroup>();
    image->color = {1, 0, 0, 1};
    engine::UiTweens::Fade(*image, 0, 0.5f)->SetEase(engine::Ease::Linear);
    engine::UiTweens::Fade(*group, 0.5f, 0.5f)->SetEase(engine::Ease::Linear);
    // Fifteen frames of 1/60 s are half of the half second: the image is half way from 1 to 0, the
    // group half way from 1 to 0.5. The image moves by about 0.033 a frame, so the tolerance of
    // 0.02 catches a fade that is one frame off.
    Frame(15);
    EXPECT_NEAR(0.5f, image->color.a, 0.02f);
    EXPECT_NEAR(0.75f, group->alpha, 0.02f);
    EXPECT_EQ(1, image->color.r) << "a fade keeps red, green and blue";
    // Runs well past the end of the fades, so the alpha must have landed on exactly 0 and stayed
    // there.
    Frame(30);
    EXPECT_EQ(0, image->color.a);
    engine::UiTweens::ColorTo(*image, {0, 0, 1, 1}, 0.2f);
    // The tween needs only 12 frames. It moves all four channels, so it also brings back the alpha
    // that the fade took to 0.
    Frame(30);
    EXPECT_EQ((Color{0, 0, 1, 1}), image->color);
}

}  // namespace
