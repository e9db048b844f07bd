/*
 * Checks how Parse turns picture text into flat grids of colours, solution cells and, with a dark
 * block, dark colours, and how the texture calls flip those grids. The grids run row by row from
 * the written top left, while a texture's y counts up from the bottom row. Faulty texts sit in
 * tables, and each must raise a ContentError with the exact message. The last test joins random
 * pieces and checks that the grids which do come out agree in size.
 */
#include "tools/content/PxlPicture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tools/content/ContentError.h"

namespace Quillfen::Palomir::Content {
namespace {

const char* const GOOD = R"(// A small flag.
name.en Flag
name.ko 깃발

palette
. transparent
r #d83030
h #ffffff80

color
rr.
rh.
r..
)";

TEST(PxlPicture, ReadsNamesPaletteAndRowsTopFirst) {
    PxlPicture picture = PxlPicture::Parse(GOOD, "flag.pxl");
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.colorLine, 10);
    EXPECT_EQ(picture.names.at("en"), "Flag");
    EXPECT_EQ(picture.names.at("ko"), "깃발");
    EXPECT_EQ(picture.names.count("ja"), 0u);
    EXPECT_EQ(picture.colors[0], (engine::Color32{0xd8, 0x30, 0x30, 255}));
    // Index 4 is row 1, column 1 (1 * 3 + 1), the h of "rh.". Its eight-digit colour supplies the
    // alpha 0x80, while the six-digit r above gets 255.
    EXPECT_EQ(picture.colors[4], (engine::Color32{255, 255, 255, 0x80}));
    // Without a solution block every pixel that is not fully transparent is a cell, even a
    // half-transparent one.
    EXPECT_EQ(picture.solution, (std::vector<bool>{1, 1, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(picture.SolutionCellCount(), 5);
}

TEST(PxlPicture, TexturesKeepTheBottomRowFirst) {
    PxlPicture picture = PxlPicture::Parse(GOOD, "flag.pxl");
    auto color = picture.ColorTexture();
    auto solution = picture.SolutionTexture();
    // The written top-left pixel is the texture's (0, height - 1).
    EXPECT_EQ(color->GetPixel32(1, 2), (engine::Color32{0xd8, 0x30, 0x30, 255}));
    // The bottom row is "r..", so its second pixel is transparent. Read from the top, the same
    // call would hit the second r of "rr." and fail.
    EXPECT_EQ(color->GetPixel32(1, 0).a, 0);
    // The middle pixel is the half-transparent h, yet its cell comes out as opaque black: the
    // solution texture takes nothing from the picture's own alpha.
    EXPECT_EQ(solution->GetPixel32(1, 1), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(solution->GetPixel32(2, 2).a, 0);
    EXPECT_EQ(solution->GetPixel32(0, 0), (engine::Color32{0, 0, 0, 255}));
}

TEST(PxlPicture, ASolutionBlockDecidesTheCellsWhateverTheColours) {
    PxlPicture picture = PxlPicture::Parse(
        "palette\nr #d83030\n. transparent\n\ncolor\nrr\n..\n\nsolution\n#.\n.#\n", "p.pxl");
    // The marks disagree with the colours on purpose: the red top right pixel is no cell, and the
    // transparent bottom right one is.
    EXPECT_EQ(picture.solution, (std::vector<bool>{1, 0, 0, 1}));
}

TEST(PxlPicture, BadFilesGiveTheFileLineAndReason) {
    const std::string palette = "palette\n. transparent\nr #d83030\n\n";  // lines 1-4
    // An error in a row names that row, but a solution of the wrong size names the line of its
    // keyword (9, after two colour rows and a blank line). Errors about the whole file, such as a
    // missing block or bad UTF-8, give no line at all.
    struct Case {
        const char* description;
        std::string text;
        const char* message;
    } cases[] = {
        {"unknown palette character", palette + "color\nr.\nrx\n",
         "p.pxl:7: unknown palette character 'x'"},
        {"a trailing space", palette + "color\nr. \n",
         "p.pxl:6: unknown palette character ' ' (a space)"},
        {"ragged rows", palette + "color\nrr\nr\n",
         "p.pxl:7: ragged color block: this row has 1 pixels, the first row 2"},
        {"no palette", "color\nrr\n", "p.pxl: no palette block"},
        {"no colour block", palette, "p.pxl: no color block"},
        {"an empty colour block", palette + "color\n\n", "p.pxl:5: the color block has no rows"},
        {"a palette character twice", "palette\nr #ffffff\nr #000000\n\ncolor\nr\n",
         "p.pxl:3: palette character 'r' is defined twice (first at line 2)"},
        {"a short colour", "palette\nr #fffff\n\ncolor\nr\n",
         "p.pxl:2: bad colour \"#fffff\": expected #rrggbb, #rrggbbaa or transparent"},
        {"a colour that is not hex", "palette\nr #ggffff\n\ncolor\nr\n",
         "p.pxl:2: bad colour \"#ggffff\": expected #rrggbb, #rrggbbaa or transparent"},
        {"a palette line without a space", "palette\nr#ffffff\n\ncolor\nr\n",
         "p.pxl:2: a palette line is one character, a space and a colour (\"r #d83030\", \". "
         "transparent\")"},
        {"a palette character that is not ASCII", "palette\n\xea\xb0\x80 #ffffff\n\ncolor\nr\n",
         "p.pxl:2: a palette character must be one printable ASCII character, not byte 0xea"},
        {"an unknown header", "title Flag\n",
         "p.pxl:1: unknown line \"title Flag\": expected a header (name.en, name.ko, name.ja), a "
         "block keyword (palette, dark, color, solution) or a // comment"},
        {"a name twice", "name.en A\nname.en B\n",
         "p.pxl:2: a second name.en (the first is at line 1)"},
        {"a name without a value", "name.ko   \n", "p.pxl:1: name.ko has no value"},
        {"a second colour block", palette + "color\nr\n\ncolor\nr\n",
         "p.pxl:8: a second color block (the first is at line 5)"},
        {"a solution of another size", palette + "color\nrr\nrr\n\nsolution\n##\n",
         "p.pxl:9: the solution block is 2 x 1, the color block 2 x 2"},
        {"a solution with another mark", palette + "color\nrr\n\nsolution\n#x\n",
         "p.pxl:9: a solution cell is '#' (filled) or '.' (empty), not 'x'"},
        {"text that is not UTF-8", "name.en \xff\n", "p.pxl: the file is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            PxlPicture::Parse(c.text, "p.pxl");
            // Reached only when Parse returned without throwing. It records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // Made a std::string so that the texts are compared, not two char pointers.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The dark block lists its characters in another order than the palette, so the expected colours
// hold only if they are matched by character and not by position.
TEST(PxlPicture, ADarkBlockGivesEveryPaletteCharacterItsDarkColour) {
    PxlPicture picture = PxlPicture::Parse(
        "palette\nr #d83030\n. transparent\n\ndark\n. transparent\nr #401010\n\ncolor\nr.\n.r\n",
        "p.pxl");
    // ASSERT rather than EXPECT, so that the test stops here instead of indexing darkColors for a
    // picture without a dark block.
    ASSERT_TRUE(picture.HasDark());
    EXPECT_EQ(picture.darkColors[0], (engine::Color32{0x40, 0x10, 0x10, 255}));
    EXPECT_EQ(picture.darkColors[1].a, 0);
    auto dark = picture.DarkColorTexture();
    EXPECT_EQ(dark->GetPixel32(0, 1), (engine::Color32{0x40, 0x10, 0x10, 255}));
    EXPECT_EQ(dark->GetPixel32(1, 0), (engine::Color32{0x40, 0x10, 0x10, 255}));
    EXPECT_EQ(dark->GetPixel32(1, 1).a, 0);
    // The light texture must keep its own red at the same pixel: the dark colours stand beside the
    // others and do not replace them.
    EXPECT_EQ(picture.ColorTexture()->GetPixel32(0, 1), (engine::Color32{0xd8, 0x30, 0x30, 255}));
    EXPECT_FALSE(PxlPicture::Parse(GOOD, "flag.pxl").HasDark());

    const std::string palette = "palette\n. transparent\nr #d83030\n\n";  // lines 1-4
    // The second dark block case also lacks a colour for '.', yet the message must be about the
    // repeated block. The check for missing characters therefore has to wait until the later
    // blocks have been seen. When it does fire, it names the line of the dark keyword.
    struct Case {
        const char* description;
        std::string text;
        const char* message;
    } cases[] = {
        {"a character the palette lacks", palette + "dark\n. transparent\nr #401010\nq #000000\n",
         "p.pxl:8: the dark block gives 'q', which the palette does not have"},
        {"a character without its dark colour", palette + "dark\nr #401010\n",
         "p.pxl:5: the dark block has no colour for '.' (palette line 2)"},
        {"a bad dark colour", palette + "dark\n. transparent\nr dark red\n",
         "p.pxl:7: bad colour \"dark red\": expected #rrggbb, #rrggbbaa or transparent"},
        {"a second dark block", palette + "dark\nr #000000\n\ndark\nr #000000\n",
         "p.pxl:8: a second dark block (the first is at line 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            // The blank line ends the dark block, and the colour block completes the picture, so
            // that the fault in the dark block is the one left to report.
            PxlPicture::Parse(c.text + "\ncolor\nr\n", "p.pxl");
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A carriage return kept in a row would be a third character that the palette lacks, and one kept
// on the empty line would stop it from ending the palette block.
TEST(PxlPicture, WindowsLineEndingsAreRead) {
    PxlPicture picture =
        PxlPicture::Parse("palette\r\nr #ffffff\r\n\r\ncolor\r\nrr\r\nrr\r\n", "p.pxl");
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 2);
}

// Whatever the text, parsing either succeeds or reports a ContentError: never another exception,
// never a crash (the sanitizers watch the reads).
TEST(PxlPicture, ArbitraryTextNeverEscapesAsAnythingButAContentError) {
    // Some pieces have no line break, so they run into the next one and form odd rows. "\xea\xb0"
    // is a three-byte UTF-8 character cut short, and "\xff" can occur in no valid UTF-8 text.
    const std::string pieces[] = {
        "palette\n", "color\n", "solution\n", "\n",          "r #d83030\n", ". transparent\n",
        "dark\n",    "rr.\n",   "#.#\n",      "name.en A\n", "r",           "#",
        ".",         " ",       "\r",         "\xff",        "\xea\xb0",    "//\n",
        "\0"};
    // The fixed seed gives the same 2000 texts on each run, so a failing round can be repeated.
    // Changing the order or number of the pieces changes the texts too.
    std::mt19937 random(20240607);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // From 0 to 23 pieces, so the empty text can come up as well.
        int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        try {
            PxlPicture picture = PxlPicture::Parse(text, "fuzz.pxl");
            EXPECT_EQ(picture.colors.size(), static_cast<size_t>(picture.width * picture.height));
            EXPECT_EQ(picture.solution.size(), picture.colors.size());
            if (picture.HasDark()) {
                EXPECT_EQ(picture.darkColors.size(), picture.colors.size());
            }
        } catch (const ContentError&) {
        }
    }
}

}  // namespace
}  // namespace Quillfen::Palomir::Content
