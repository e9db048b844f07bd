/*
 * Checks how text is measured and drawn through SDL: sizes must be plausible, must equal the size
 * of the rendered surface, and must react to wrapping, line breaks, style and damaged input. Most
 * tests use one SdlFonts object shared by the suite, taking sizes from Measure and drawn pixels
 * from Coverage. Tests about start-up or long use build their own objects and compare the results.
 * Widths of real text depend on the font files found, so they are checked as ranges or against
 * another measurement, not as fixed numbers.
 */
#include "engine/backend/sdl/SdlFonts.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class SdlFontsTest : public testing::Test {
protected:
    // Built once so that the face lookup is not repeated for every test. The object therefore
    // carries whatever earlier tests loaded, and a test that needs a fresh one must build it
    // itself.
    static void SetUpTestSuite() { fonts = std::make_unique<SdlFonts>(); }
    // Released at the end of the suite rather than left to static destruction, whose order across
    // source files is not defined.
    static void TearDownTestSuite() { fonts.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so missing fonts give this one
    // hint instead of a list of odd sizes.
    void SetUp() override { ASSERT_TRUE(fonts->HasFaces()) << "run scripts/setup.sh"; }

    // A wrapWidth of 0 means no wrapping. Style fields other than the size keep their defaults, so
    // two calls differ only in the arguments given.
    static Vector2 Measure(const std::string& text, float wrapWidth = 0, float size = 24) {
        TextStyle style;
        style.fontSize = size;
        return fonts->Measure(text, style, wrapWidth);
    }
    // The coverage of a rendered text, one byte per pixel, row by row.
    static std::vector<uint8_t> Coverage(const std::string& text, float size = 24) {
        TextStyle style;
        style.fontSize = size;
        auto surface = fonts->Render(text, style, 0);
        std::vector<uint8_t> alpha;
        // Render gives no surface for empty text, and the result is then an empty vector.
        if (!surface)
            return alpha;
        for (int y = 0; y < surface->h; ++y) {
            // The pitch is the length of a row in bytes and may be more than four times the width,
            // so the row is found in bytes before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                uint8_t r, g, b, a;
                SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
                alpha.push_back(a);
            }
        }
        return alpha;
    }
    // Counts pixels more than half covered, which leaves out the faint antialiased edges; a value
    // of exactly 128 is not counted.
    static int Inked(const std::vector<uint8_t>& coverage) {
        int n = 0;
        for (uint8_t a : coverage)
            n += a > 128 ? 1 : 0;
        return n;
    }

    static inline std::unique_ptr<SdlFonts> fonts;
};

TEST_F(SdlFontsTest, GivesPlausibleSizesForEnglishAndKorean) {
    // The ranges are wide enough for different fonts. Five syllables of 24 px come to about 120,
    // inside 80 to 140.
    const struct {
        const char* text;
        float minWidth, maxWidth;
    } cases[] = {
        {"Hello", 40, 90},
        {"안녕하세요", 80, 140},  // five full-width syllables at 24 px
        {"Stage 가", 60, 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Vector2 size = Measure(c.text);
        EXPECT_GE(size.x, c.minWidth);
        EXPECT_LE(size.x, c.maxWidth);
        // Each text is a single line, so its height is at least the font size and well short of
        // two lines.
        EXPECT_GE(size.y, 24);
        EXPECT_LE(size.y, 40);
    }
}

TEST_F(SdlFontsTest, KoreanComesFromTheKoreanFace) {
    const auto latin = fonts->FaceFileFor(U'A');
    const auto korean = fonts->FaceFileFor(U'가');
    // An empty path means that no face has the character. Without these two checks, a missing
    // Korean face would also count as different from the Latin one.
    EXPECT_NE(latin, std::filesystem::path{});
    EXPECT_NE(korean, std::filesystem::path{});
    EXPECT_NE(korean, latin);
    // A code point no face has draws the missing-glyph box; the syllable must not look like it.
    ASSERT_EQ(fonts->FaceFileFor(U'\U0010FFFD'), std::filesystem::path{});
    const auto syllable = Coverage("가");
    const auto box = Coverage("\U0010FFFD");
    // The ink count rules out a blank drawing, and the comparison below rules out the
    // missing-glyph box.
    EXPECT_GT(Inked(syllable), 20);
    EXPECT_NE(syllable, box);
}

TEST_F(SdlFontsTest, RendersExactlyTheMeasuredSize) {
    const struct {
        const char* text;
        float wrapWidth;
    } cases[] = {
        {"Hello", 0},
        {"안녕 Hello 세상", 0},
        {"two\nlines", 0},
        {"wrap these words please", 60},
        {"가나다라마바사아자차카타파하", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.fontSize = 18;
        const Vector2 measured = fonts->Measure(c.text, style, c.wrapWidth);
        auto surface = fonts->Render(c.text, style, c.wrapWidth);
        ASSERT_TRUE(surface);
        // A surface is a whole number of pixels in size, so this exact comparison also requires
        // Measure to return whole pixels.
        EXPECT_EQ(static_cast<float>(surface->w), measured.x);
        EXPECT_EQ(static_cast<float>(surface->h), measured.y);
    }
}

// The faces are looked up on a worker thread; a call made before the lookup is done waits for it
// instead of measuring with the estimate or drawing nothing.
TEST_F(SdlFontsTest, AFreshObjectMeasuresAndDrawsAsOneWhoseLookupIsDone) {
    const struct {
        const char* text;
        float fontSize;
        bool bold;
        float wrapWidth;
    } cases[] = {
        {"Hello", 24, false, 0},
        {"안녕하세요", 24, false, 0},
        {"Stage 가", 32, true, 0},
        {"wrap these words please", 18, false, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.fontSize = c.fontSize;
        style.bold = c.bold;
        const Vector2 settled = fonts->Measure(c.text, style, c.wrapWidth);
        // If the estimate happened to give the same size, the checks below could not tell a real
        // measurement from it, so such a case is refused.
        ASSERT_NE(settled, Fonts::Estimate(c.text, style, c.wrapWidth));
        // The temporary is asked right after its construction, when the lookup may still be
        // running. Render below gets another new object, so that it does not profit from the wait
        // made here.
        EXPECT_EQ(SdlFonts().Measure(c.text, style, c.wrapWidth), settled);
        // The SdlFonts temporary is gone at the end of this statement, so the surface must stay
        // valid without the object that made it.
        auto surface = SdlFonts().Render(c.text, style, c.wrapWidth);
        ASSERT_TRUE(surface);
        EXPECT_EQ(static_cast<float>(surface->w), settled.x);
        EXPECT_EQ(static_cast<float>(surface->h), settled.y);
    }
}

TEST_F(SdlFontsTest, LineBreaksAddOneLineHeightEach) {
    const Vector2 one = Measure("AAAA");
    const Vector2 two = Measure("AAAA\nB");
    const Vector2 three = Measure("AAAA\nB\nC");
    // The width is that of the widest line, and "B" is narrower than "AAAA".
    EXPECT_EQ(two.x, one.x);
    EXPECT_GT(two.y, one.y);
    EXPECT_EQ(three.y - two.y, two.y - one.y);
    // A carriage return before the line feed must not add a line of its own.
    EXPECT_EQ(Measure("A\r\nB").y, Measure("A\nB").y);
}

TEST_F(SdlFontsTest, EmptyTextIsOneLineHigh) {
    const Vector2 empty = Measure("");
    EXPECT_EQ(empty.x, 0);
    EXPECT_EQ(empty.y, Measure("A").y);
    TextStyle style;
    // Empty text has a height but nothing to draw, so callers of Render must expect a null
    // surface.
    EXPECT_FALSE(fonts->Render("", style, 0));
}

TEST_F(SdlFontsTest, WrapsAtWordsWithinTheWidth) {
    // The limits below are taken from measured widths, so the expected line counts do not hang on
    // one font. The second case allows exactly the text's own width, which must not cause a break.
    const Vector2 line = Measure("one two three");
    const struct {
        const char* name;
        float wrapWidth;
        int lines;
    } cases[] = {
        {"no wrap", 0, 1},
        {"wide enough", line.x, 1},
        {"half", line.x * 0.6f, 2},
        {"one word a line", Measure("three").x, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 size = Measure("one two three", c.wrapWidth);
        // Zero stands for no limit, so there is no width to compare with.
        if (c.wrapWidth > 0) {
            EXPECT_LE(size.x, c.wrapWidth);
        }
        // A text of n - 1 line feeds is n empty lines high: for three lines, "\n\n" gives the
        // height to expect.
        EXPECT_EQ(size.y, Measure(std::string(c.lines - 1, '\n')).y) << c.lines << " lines";
    }
}

TEST_F(SdlFontsTest, CutsAWordWiderThanTheLine) {
    const Vector2 word = Measure("Unbreakable");
    const Vector2 cut = Measure("Unbreakable", word.x / 2);
    EXPECT_LE(cut.x, word.x / 2);
    // At least two lines rather than exactly two, because the glyphs need not divide evenly at
    // half the width.
    EXPECT_GE(cut.y, Measure("\n").y);
    // Narrower than any glyph: one code point a line, and no endless loop.
    EXPECT_EQ(Measure("abc", 1).y, Measure("\n\n").y);
}

TEST_F(SdlFontsTest, WrapsCjkBetweenIdeographsAndKoreanAtSpaces) {
    const float syllable = Measure("가").x;
    // Korean puts spaces between words, so a two-word line breaks at the space...
    const Vector2 korean = Measure("가나다 라마바", syllable * 4);
    // Four syllables of width hold the first word and the space but not the second word, which
    // makes two lines.
    EXPECT_EQ(korean.y, Measure("\n").y);
    // The first word stays whole on its line; one pixel is allowed for rounding.
    EXPECT_GE(korean.x, syllable * 3 - 1);
    // ...while ideographs break anywhere.
    const float ideograph = Measure("日").x;
    // Without such a face the width would be that of a missing-glyph box. The Korean checks above
    // have already run by the time the test is skipped.
    if (fonts->FaceFileFor(U'日').empty())
        GTEST_SKIP() << "no face draws ideographs";
    // Three and a half ideographs of width hold three, so six without a space make two lines.
    EXPECT_EQ(Measure("日本語日本語", ideograph * 3.5f).y, Measure("\n").y);
}

TEST_F(SdlFontsTest, StyleChangesTheSize) {
    TextStyle regular;
    TextStyle bold;
    bold.bold = true;
    TextStyle spaced;
    spaced.lineSpacing = 2;
    EXPECT_GT(fonts->Measure("Bold text", bold, 0).x, fonts->Measure("Bold text", regular, 0).x);
    // Subtracting the one-line height leaves only the step from one line to the next, which is
    // what lineSpacing scales.
    const float advance = fonts->Measure("A\nB", regular, 0).y - fonts->Measure("A", regular, 0).y;
    const float doubled = fonts->Measure("A\nB", spaced, 0).y - fonts->Measure("A", spaced, 0).y;
    EXPECT_NEAR(doubled, advance * 2, 1);
    EXPECT_GT(Measure("A", 0, 48).y, Measure("A", 0, 24).y * 1.8f);
}

// A condensed cut (glyphWidth below 1) is the same text drawn narrower: the width shrinks by the
// share asked, the line and the glyphs keep their height, and what is drawn is what is measured.
TEST_F(SdlFontsTest, CondensedTextIsNarrowerAndJustAsTall) {
    TextStyle normal;
    normal.fontSize = 20;
    TextStyle condensed = normal;
    condensed.glyphWidth = 0.7f;
    // Returns the first and last row, counted from the top, that hold a solid pixel, or -1 for
    // both if there is none.
    const auto inkRows = [](const TextStyle& style) {
        auto surface = fonts->Render("18", style, 0);
        int top = -1, bottom = -1;
        for (int y = 0; surface && y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                uint8_t r, g, b, a;
                SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
                if (a > 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
        return std::pair{top, bottom};
    };
    const Vector2 wide = fonts->Measure("18", normal, 0);
    const Vector2 narrow = fonts->Measure("18", condensed, 0);
    EXPECT_NEAR(narrow.x, wide.x * 0.7f, 2);
    EXPECT_EQ(narrow.y, wide.y);
    EXPECT_EQ(inkRows(condensed), inkRows(normal));
    auto surface = fonts->Render("18", condensed, 0);
    ASSERT_TRUE(surface);
    EXPECT_EQ(static_cast<float>(surface->w), narrow.x);
}

// A run meets dozens of sizes (every scale of the canvas, every fitted label), and an open font
// holds a FreeType face and HarfBuzz's tables: each face file opens once and is set to each size.
// A text laid out after many others in other sizes and cuts comes out as a fresh object draws it.
TEST_F(SdlFontsTest, EachFaceOpensOnceForEverySizeAndCut) {
    // Gives the measured size and the raw pixels together, so that one comparison covers both.
    // Only the surface's width is copied from each row, since the padding up to the pitch has no
    // defined content.
    const auto pixels = [](SdlFonts& from, const TextStyle& style) {
        auto surface = from.Render("Floor 4 가나", style, 0);
        std::vector<uint32_t> all;
        for (int y = 0; surface && y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            all.insert(all.end(), row, row + surface->w);
        }
        return std::pair{from.Measure("Floor 4 가나", style, 0), all};
    };
    SdlFonts busy;
    // 51 sizes, two weights and two widths make 204 styles, all of which must be served by the few
    // fonts counted below.
    for (int size = 10; size <= 60; ++size) {
        for (const bool bold : {false, true}) {
            for (const float width : {1.0f, 0.6f}) {
                TextStyle style;
                style.fontSize = static_cast<float>(size);
                style.bold = bold;
                style.glyphWidth = width;
                ASSERT_TRUE(busy.Render("Floor 4 가나", style, 0));
            }
        }
    }
    // Latin, Korean and Japanese faces at most, each regular and bold.
    EXPECT_LE(busy.OpenFonts(), 6u);

    // The loop above ends at size 60, bold, width 0.6, so the first case already makes the busy
    // object change its size, weight and width.
    const struct {
        float fontSize;
        bool bold;
        float glyphWidth;
    } cases[] = {{24, false, 1}, {31, true, 1}, {18, false, 0.8f}, {60, true, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontSize);
        TextStyle style;
        style.fontSize = c.fontSize;
        style.bold = c.bold;
        style.glyphWidth = c.glyphWidth;
        SdlFonts fresh;
        const auto expected = pixels(fresh, style);
        // Two empty drawings would compare equal, so there must be something to compare.
        ASSERT_FALSE(expected.second.empty());
        EXPECT_EQ(pixels(busy, style), expected);
    }
}

TEST_F(SdlFontsTest, DamagedUtf8StillLaysOut) {
    // In order: a two-byte lead without its second byte, a three-byte sequence cut after two, a
    // byte that UTF-8 never uses, and an encoded surrogate.
    const std::string damaged = "ok\xC3 \xE2\x82 \xFF end \xED\xA0\x80";
    const Vector2 size = Measure(damaged);
    // Being wider than the readable words alone shows that the layout goes on after the first bad
    // byte.
    EXPECT_GT(size.x, Measure("ok end").x);
    EXPECT_EQ(size.y, Measure("A").y);
}

TEST_F(SdlFontsTest, OutlandishSizesAreClamped) {
    // Zero, a negative size and a huge one must each still give a line of usable height.
    for (float size : {0.0f, -5.0f, 100000.0f}) {
        SCOPED_TRACE(size);
        const Vector2 measured = Measure("A", 0, size);
        EXPECT_GT(measured.y, 0);
        EXPECT_LT(measured.y, 1000);
    }
}

}  // namespace
}  // namespace engine
