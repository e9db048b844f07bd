/*
 * Checks the UI measuring helpers on a real canvas: screen size in canvas units, hit tests in a
 * rectangle, the scaling rule for tall and wide screens, and wrapping text letter by letter. The
 * geometry tests set a screen size first, because the canvas scale and so the expected numbers
 * follow from it. The wrapping tests replace the text measurer with one of fixed character widths,
 * so line breaks can be worked out by hand and do not depend on a font.
 */
#include "framework/utilities/UIUtilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Fonts.h"
#include "engine/GameObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Quillfen::UIUtilities;

class UIUtilitiesTest : public uitest::UiFixture {
protected:
    void Screen(int width, int height) {
        engine.screenSize = {width, height};
        // Laying out straight away means that the tests measure a canvas that already fits the new
        // size.
        engine.ForceLayout();
    }
};

TEST_F(UIUtilitiesTest, ScreenSizeIsInTheUnitsOfTheCanvasAbove) {
    // 1152 x 2048 is twice the reference: two pixels per canvas unit.
    Screen(1152, 2048);
    // The element sits below a parent that has no canvas of its own, so the search has to climb
    // more than one level.
    GameObject* inner = MakeRect("inner", MakeRect("outer", nullptr, {0, 0, 10, 10}), {});
    EXPECT_FLOAT_EQ(576, UIUtilities::GetScreenWidth(inner->transform()));
    EXPECT_FLOAT_EQ(1024, UIUtilities::GetScreenHeight(inner->transform()));
    EXPECT_FLOAT_EQ(576, UIUtilities::GetScreenWidth(*canvas));
    EXPECT_FLOAT_EQ(1024, UIUtilities::GetScreenHeight(*canvas));
}

TEST_F(UIUtilitiesTest, ANestedCanvasMeasuresWithTheScaleOfTheRootCanvas) {
    Screen(1152, 2048);
    GameObject* nested = MakeRect("nested", nullptr, {0, 0, 10, 10});
    // The nearest canvas is now the nested one, yet the expected width is still 1152 / 2, from the
    // scale of the root.
    nested->AddComponent<engine::Canvas>();
    GameObject* element = MakeRect("element", nested, {});
    EXPECT_FLOAT_EQ(576, UIUtilities::GetScreenWidth(element->transform()));
}

TEST_F(UIUtilitiesTest, AnElementOutsideEveryCanvasMeasuresInPixels) {
    Screen(1152, 2048);
    // With no parent there is no canvas to divide by, so the pixel size comes back unchanged.
    GameObject* loose = GameObject::Create("loose");
    EXPECT_FLOAT_EQ(1152, UIUtilities::GetScreenWidth(loose->transform()));
    EXPECT_FLOAT_EQ(2048, UIUtilities::GetScreenHeight(loose->transform()));
}

TEST_F(UIUtilitiesTest, IsContainsInRectMeasuresFromTheLowerLeftCornerEdgesIncluded) {
    // A 200 x 100 board centred at (300, 400).
    GameObject* board = MakeRect("board", nullptr, {0, 0, 200, 100});
    // The pivot is in the middle on purpose: the board's centre must come out as (100, 50),
    // measured from the corner, and not as (0, 0), measured from the pivot.
    board->transform().pivot = {0.5f, 0.5f};
    board->transform().anchoredPosition = {300, 400};
    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 local;
    };
    const Case cases[] = {
        {{300, 400}, true, {100, 50}},  {{400, 400}, true, {200, 50}},  // exactly on the right edge
        {{200, 350}, true, {0, 0}},     {{401, 400}, false, {201, 50}},
        {{300, 349}, false, {100, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
        // The odd starting value shows whether the output was written. It is written for points
        // outside too: (401, 400) is a miss and still yields (201, 50).
        Vector2 local{-7, -7};
        EXPECT_EQ(c.inside, UIUtilities::IsContainsInRect(c.screen, board->transform(), local));
        EXPECT_EQ(c.local, local);
    }
}

TEST_F(UIUtilitiesTest, IsContainsInRectLeavesTheOutputAloneWhenTheRectCannotMapPoints) {
    GameObject* flat = MakeRect("flat", nullptr, {0, 0, 100, 100});
    // A zero x scale flattens the rectangle to a line, so a screen point has no unique local point
    // to go back to.
    flat->transform().localScale = {0, 1, 1};
    Vector2 local{-7, -7};
    EXPECT_FALSE(UIUtilities::IsContainsInRect({0, 0}, flat->transform(), local));
    EXPECT_EQ(Vector2(-7, -7), local);
}

TEST_F(UIUtilitiesTest, MatchAndResolutionScaleFollowTheNineBySixteenRule) {
    struct Case {
        int width, height;
        float match;
        float scale;  // of an element at scale (2, 2, 5)
        float z;
    };
    const Case cases[] = {
        {1080, 1920, 0, 2, 5},  // exactly 9:16 counts as tall, and needs no shrinking
        {1536, 2048, 1, 2, 5},  // wider keeps its scale
        {1440, 3040, 0, 2 * 1440 / (3040 * 0.5625f), 1},  // narrower shrinks, z becomes 1
        {900, 1920, 0, 2 * 900.0f / 1080, 1},
    };
    // The third case is 1440 wide where 9:16 of its height would be 3040 * 0.5625 = 1710, so the
    // scale of 2 shrinks by 1440 / 1710 to about 1.68. The second is 1536 / 2048 = 0.75, wider
    // than 0.5625, so it matches the height and is left alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen(c.width, c.height);
        EXPECT_EQ(c.match, UIUtilities::MatchWidthOrHeight());
        // Each case needs a fresh element, because the ratio is applied to the scale the element
        // already has and would build up over repeated calls.
        GameObject* o = MakeRect("scaled", nullptr, {});
        o->transform().localScale = {2, 2, 5};
        UIUtilities::SetResolutionScale(o->transform());
        EXPECT_FLOAT_EQ(c.scale, o->transform().localScale.x);
        EXPECT_FLOAT_EQ(c.scale, o->transform().localScale.y);
        EXPECT_EQ(c.z, o->transform().localScale.z);
    }
}

TEST_F(UIUtilitiesTest, ScreenCoordinatesSpanTheWorldCorners) {
    Screen(1152, 2048);
    GameObject* o = MakeRect("o", nullptr, {10, 20, 30, 40});
    // Two pixels per canvas unit double the position as well as the size.
    EXPECT_EQ((engine::Rect{20, 40, 60, 80}), UIUtilities::GetScreenCoordinates(o->transform()));
}

// Every character is 10 wide except 'W' (30), 'X' (50, wider than the label on its own) and
// any character outside ASCII (20); a line feed starts a new paragraph.
class FixedWidths : public engine::ITextMeasurer {
public:
    // The style and the width limit are ignored, so the measurer never wraps by itself and reports
    // the widest paragraph as it stands.
    engine::Vector2 Measure(std::string_view text, const engine::TextStyle&, float) override {
        float widest = 0, line = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                line = 0;
            } else if ((c & 0xC0) == 0x80) {
                // UTF-8 continuation bytes add no width, so a character of several bytes is
                // counted once, at its lead byte. That also means that a byte of 0x80 or more
                // reaching the sum below is a lead byte.
                continue;
            } else {
                line += c == 'W' ? 30 : c == 'X' ? 50 : c >= 0x80 ? 20 : 10;
            }
            widest = std::max(widest, line);
        }
        return {widest, 10};
    }
};

class LetterWrapTextTest : public uitest::UiFixture {
protected:
    // The measurer is installed for the whole process, so the destructor has to remove it or later
    // tests would measure with these widths.
    LetterWrapTextTest() { engine::Fonts::Install(std::make_shared<FixedWidths>()); }
    ~LetterWrapTextTest() override { engine::Fonts::Install(nullptr); }
};

TEST_F(LetterWrapTextTest, BreaksBeforeTheCharacterThatFillsTheBox) {
    auto* label = MakeRect("label", nullptr, {0, 0, 40, 20})->AddComponent<engine::Text>();
    label->text = "left over";
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"abcdef", "abc\ndef"},  // a fourth character would need exactly the box width
        {"ab\ncd", "ab\ncd"},
        {"abc\n", "abc\n"},
        {"aWWb", "a\nW\nW\nb"},
        {"\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4", "\xea\xb0\x80\n\xeb\x82\x98\n\xeb\x8b\xa4"},
        // Too wide for any line: each such character gets a line to itself, and wrapping ends.
        {"XaX", "X\na\nX"},
        {"XX", "X\nX"},
    };
    // The box is 40 wide and a line must stay below that. In \"aWWb\" a and W make 10 + 30 = 40, W
    // and W make 60, and W and b make 40 again, so each character is on its own line. The three
    // non-ASCII characters are 20 each, so two already fill the box; they must be split between
    // characters, never inside their bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.out, UIUtilities::LetterWrapText(*label, c.in));
        // The label ends up empty after each call, even for text that needed no break, so a caller
        // that wants the wrapped text shown has to assign the returned string.
        EXPECT_EQ("", label->text);
    }
}

}  // namespace
