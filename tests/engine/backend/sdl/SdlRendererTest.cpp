/*
 * Checks what SdlRenderer leaves on the screen pixel by pixel, and how often it uploads textures,
 * renders texts and makes stretched copies. Each test gets a new 40 by 30 surface cleared to
 * black, and At turns the engine's lower-left coordinates into SDL's rows. A second fixture adds
 * snapshots of the whole screen, which are compared with clipped drawings and with a reference
 * made by plain SDL calls. The counters start anew with each test's renderer, and the tests on
 * caching call Present to end a frame, so where they call it matters.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFonts.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// The sides differ, so a mix-up of width and height shows.
constexpr int WIDTH = 40;
constexpr int HEIGHT = 30;

constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

// Comparing text instead of the struct makes a failed check print all four channels.
std::string Describe(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// The renderer draws on a software SDL renderer whose surface the test reads directly, so the
// pixels are checked as SDL holds them (row 0 at the top) and not through the renderer's own
// read-back, which could hide a flip that is wrong both ways.
class SdlRendererTest : public testing::Test {
protected:
    // The clip fixture below inherits this, and googletest runs it again for that suite, so the
    // fonts are built once for each suite.
    static void SetUpTestSuite() { fonts = std::make_shared<SdlFonts>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    void SetUp() override {
        // Four bytes a pixel, which AtTop relies on when it reads a row as 32-bit values.
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        // This renderer draws straight into the surface's memory, so the surface has to outlive
        // it.
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        // Held in an optional because it cannot be built before the SDL renderer it draws with
        // exists.
        renderer.emplace(sdl, fonts);
        renderer->Clear(Color::Black());
    }
    void TearDown() override {
        // The order matters: the renderer may hold textures of the SDL renderer, and the SDL
        // renderer draws into the surface, so each goes before what it uses.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    Color32 AtTop(int x, int rowFromTop) {
        // SDL may queue drawing calls, so they are flushed before the surface's memory is read.
        SDL_RenderFlush(sdl);
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + rowFromTop * surface->pitch;
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        Color32 c;
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The pixel whose lower-left corner is (x, y) in the engine's lower-left convention.
    Color32 At(int x, int y) { return AtTop(x, HEIGHT - 1 - y); }

    // Each case is x, y and the expected colour, counted from the lower left.
    void ExpectPixels(std::initializer_list<std::tuple<int, int, Color32>> cases) {
        for (auto [x, y, expected] : cases) {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(Describe(At(x, y)), Describe(expected));
        }
    }

    // Bounding box (engine convention) of the pixels brighter than the background.
    RectInt Inked() {
        // The limits start the wrong way round, so the first bright pixel sets all four. With none
        // at all, the width comes out as -1 - 40 + 1 = -40, so callers test its sign.
        int left = WIDTH, right = -1, bottom = HEIGHT, top = -1;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Color32 c = At(x, y);
                // A channel sum under 96 counts as background, which leaves out the faintest
                // antialiased edges.
                if (c.r + c.g + c.b < 96)
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
        return {left, bottom, right - left + 1, top - bottom + 1};
    }

    static std::shared_ptr<Texture> Quadrants() {
        // Bottom row first: red, green along the bottom; blue, white along the top.
        auto t = Texture::Create(2, 2);
        t->SetPixel(0, 0, RED);
        t->SetPixel(1, 0, GREEN);
        t->SetPixel(0, 1, BLUE);
        t->SetPixel(1, 1, WHITE);
        // Point filtering keeps the four colours pure up to the edges of their blocks, so the
        // tests can compare exact values.
        t->SetFilterMode(Texture::FilterMode::Point);
        // Written texels are drawn only after Apply.
        t->Apply();
        return t;
    }

    static inline std::shared_ptr<SdlFonts> fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, ReportsTheSurfaceSize) {
    EXPECT_EQ(renderer->OutputSize(), Vector2Int(WIDTH, HEIGHT));
}

TEST_F(SdlRendererTest, FillRectPutsTheOriginAtTheLowerLeft) {
    // Covers columns 2 to 6 and rows 3 to 6. The black pixels checked below lie just outside each
    // of the four sides.
    renderer->FillRect({2, 3, 5, 4}, Color(1, 0, 0));
    ExpectPixels(
        {{2, 3, RED}, {6, 6, RED}, {1, 3, BLACK}, {7, 3, BLACK}, {2, 2, BLACK}, {2, 7, BLACK}});
    // Row 3 from the bottom is row HEIGHT - 4 from the top.
    EXPECT_EQ(Describe(AtTop(2, HEIGHT - 4)), Describe(RED));
    // Row 3 from the top is y = 26, where nothing was drawn; without the flip, the rectangle would
    // be here.
    EXPECT_EQ(Describe(AtTop(2, 3)), Describe(BLACK));
}

TEST_F(SdlRendererTest, RectanglesSharingAFractionalEdgeNeitherOverlapNorLeaveAGap) {
    // Half transparent, so a column painted twice would come out brighter and a missed one would
    // stay black.
    const Color halfWhite(1, 1, 1, 0.5f);
    // The shared edge at 2.7 rounds to 3 for both rectangles: the first covers columns 0 to 2 and
    // the second, which ends at 5.3, covers 3 and 4.
    renderer->FillRect({0.4f, 0, 2.3f, 1}, halfWhite);
    renderer->FillRect({2.7f, 0, 2.6f, 1}, halfWhite);
    const Color32 first = At(0, 0);
    // Half white over black is about 128, with room for rounding.
    EXPECT_GT(first.r, 100);
    EXPECT_LT(first.r, 160);
    for (int x = 1; x < 5; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(Describe(At(x, 0)), Describe(first));
    }
    EXPECT_EQ(Describe(At(5, 0)), Describe(BLACK));
}

TEST_F(SdlRendererTest, AFillThinnerThanAPixelStillCoversThePixelItLiesIn) {
    // A grid line of one layout unit on a small screen: between two pixel edges, or across one.
    renderer->FillRect({4.6f, 0, 0.56f, 3}, Color(1, 0, 0));
    renderer->FillRect({0, 6.2f, 3, 0.4f}, Color(1, 0, 0));
    // Runs from 8.3 to 8.86, inside a single pixel, so only column 8 may be painted.
    renderer->FillRect({8.3f, 0, 0.56f, 3}, Color(1, 0, 0));
    // No width at all draws nothing; the rule for thin fills must not widen it to a pixel.
    renderer->FillRect({10, 0, 0, 3}, Color(1, 0, 0));
    // The first bar runs from 4.6 to 5.16, and both edges round to 5. It still has to show, in
    // column 4 where it begins, and must not spill into column 5.
    ExpectPixels({{4, 1, RED},
                  {5, 1, BLACK},
                  {3, 1, BLACK},
                  {1, 6, RED},
                  {1, 5, BLACK},
                  {1, 7, BLACK},
                  {8, 1, RED},
                  {9, 1, BLACK},
                  {10, 1, BLACK}});
}

TEST_F(SdlRendererTest, TexturesShowTheirBottomRowAtTheBottom) {
    // Two texels over eight pixels make blocks of 4 by 4, and the checks take opposite corners of
    // each block.
    renderer->DrawTexture(*Quadrants(), {0, 0, 2, 2}, {10, 10, 8, 8}, Color::White());
    ExpectPixels({{10, 10, RED},
                  {13, 13, RED},
                  {14, 10, GREEN},
                  {17, 13, GREEN},
                  {10, 14, BLUE},
                  {13, 17, BLUE},
                  {14, 14, WHITE},
                  {17, 17, WHITE},
                  {9, 10, BLACK},
                  {10, 18, BLACK}});
}

TEST_F(SdlRendererTest, SourceRectanglesCountTexelsFromTheLowerLeft) {
    const struct {
        Rect src;
        Color32 expected;
    } cases[] = {
        {{0, 0, 1, 1}, RED}, {{1, 0, 1, 1}, GREEN}, {{0, 1, 1, 1}, BLUE}, {{1, 1, 1, 1}, WHITE}};
    auto texture = Quadrants();
    for (const auto& c : cases) {
        SCOPED_TRACE("source " + std::to_string(c.src.x) + "," + std::to_string(c.src.y));
        // One texel fills the whole square, so both corners must have its colour, with nothing
        // bleeding in from its neighbours.
        renderer->DrawTexture(*texture, c.src, {0, 0, 4, 4}, Color::White());
        EXPECT_EQ(Describe(At(0, 0)), Describe(c.expected));
        EXPECT_EQ(Describe(At(3, 3)), Describe(c.expected));
    }
}

TEST_F(SdlRendererTest, TintMultipliesColourAndAlpha) {
    auto texture = Quadrants();
    // The source is the white texel, so the result shows the tint alone.
    renderer->DrawTexture(*texture, {1, 1, 1, 1}, {0, 0, 4, 4}, Color(1, 0, 0, 1));
    renderer->DrawTexture(*texture, {1, 1, 1, 1}, {4, 0, 4, 4}, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(Describe(At(0, 0)), Describe(RED));
    const Color32 half = At(4, 0);
    // White at half alpha over black gives about 128, and equal channels show that the tint added
    // no colour.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.r, half.g);
}

TEST_F(SdlRendererTest, FilterModeChoosesBetweenBlocksAndBlends) {
    auto texture = Texture::Create(2, 1);
    texture->SetPixel(0, 0, BLACK);
    texture->SetPixel(1, 0, WHITE);
    texture->SetFilterMode(Texture::FilterMode::Point);
    texture->Apply();
    // Counts the columns that are neither nearly black nor nearly white. Point filtering gives ten
    // of each and none between, while a smooth blend across 20 columns gives several.
    const auto distinctShades = [&] {
        renderer->DrawTexture(*texture, {0, 0, 2, 1}, {0, 0, 20, 1}, Color::White());
        int between = 0;
        for (int x = 0; x < 20; ++x)
            between += At(x, 0).r > 10 && At(x, 0).r < 245 ? 1 : 0;
        return between;
    };
    EXPECT_EQ(distinctShades(), 0);
    // The mode changes without an Apply, and the next draw must still use it.
    texture->SetFilterMode(Texture::FilterMode::Bilinear);
    EXPECT_GT(distinctShades(), 4);
    EXPECT_EQ(renderer->TextureUploads(), 1) << "a filter change needs no new upload";
}

TEST_F(SdlRendererTest, UploadsATextureOncePerApply) {
    auto texture = Quadrants();
    const auto drawFrame = [&] {
        renderer->DrawTexture(*texture, {0, 0, 1, 1}, {0, 0, 2, 2}, Color::White());
        renderer->Present();
    };
    drawFrame();
    drawFrame();
    drawFrame();
    EXPECT_EQ(renderer->TextureUploads(), 1);

    // Two writes before one Apply, which must cost a single upload.
    texture->SetPixel(0, 0, GREEN);
    texture->SetPixel(0, 0, BLUE);
    drawFrame();
    EXPECT_EQ(renderer->TextureUploads(), 1) << "writes show only once applied";
    // Until Apply, the earlier upload is drawn, so the old red still shows.
    EXPECT_EQ(Describe(At(0, 0)), Describe(RED));

    texture->Apply();
    drawFrame();
    drawFrame();
    EXPECT_EQ(renderer->TextureUploads(), 2);
    EXPECT_EQ(Describe(At(0, 0)), Describe(BLUE));
}

TEST_F(SdlRendererTest, ANewTextureAtAFreedOnesAddressIsUploadedAfresh) {
    // Same address, same size, same version: only the texture's id tells them apart.
    std::optional<Texture> slot;
    for (Color32 colour : {RED, GREEN}) {
        SCOPED_TRACE(Describe(colour));
        // emplace destroys the old texture and builds the new one in the same storage, which is
        // how the address comes to be the same.
        slot.emplace(1, 1);
        slot->SetPixel(0, 0, colour);
        slot->Apply();
        renderer->DrawTexture(*slot, {0, 0, 1, 1}, {0, 0, 2, 2}, Color::White());
        EXPECT_EQ(Describe(At(0, 0)), Describe(colour));
    }
    // The freed texture's entry must not stay behind next to the new one.
    EXPECT_EQ(renderer->CachedTextures(), 1u);
}

TEST_F(SdlRendererTest, DropsTexturesAndTextsNotDrawnForAWhile) {
    auto kept = Quadrants();
    auto dropped = Quadrants();
    // Drawn before the loop, so it belongs to the first frame and is not used in any later one.
    renderer->DrawTexture(*dropped, {0, 0, 2, 2}, {0, 0, 2, 2}, Color::White());
    renderer->DrawText("gone", {}, {0, 0, 40, 30});
    // The bound is inclusive, which makes one frame more than EVICT_AFTER_FRAMES, enough for what
    // was drawn only in the first to be dropped.
    for (int64_t i = 0; i <= SdlRenderer::EVICT_AFTER_FRAMES; ++i) {
        renderer->DrawTexture(*kept, {0, 0, 2, 2}, {0, 0, 2, 2}, Color::White());
        renderer->DrawText("kept", {}, {0, 0, 40, 30});
        renderer->Present();
    }
    EXPECT_EQ(renderer->CachedTextures(), 1u);
    EXPECT_EQ(renderer->CachedTexts(), 1u);
    // One upload for each texture: the one drawn in every frame was never dropped and uploaded
    // again.
    EXPECT_EQ(renderer->TextureUploads(), 2);
}

TEST_F(SdlRendererTest, RendersATextOnceWhileNothingThatShapesItChanges) {
    TextStyle style;
    style.fontSize = 14;
    const Rect box{0, 0, 40, 30};
    const auto frame = [&] {
        renderer->DrawText("Hi", style, box);
        renderer->Present();
    };
    frame();
    frame();
    frame();
    EXPECT_EQ(renderer->TextRenders(), 1);

    // Changes only the colour and its alpha; the same rendering must serve.
    style.color = Color(1, 0, 0, 0.5f);
    frame();
    EXPECT_EQ(renderer->TextRenders(), 1) << "colour and alpha are a tint, not a new render";

    // Size and weight change the shapes of the glyphs, so each calls for a new rendering.
    style.fontSize = 16;
    frame();
    EXPECT_EQ(renderer->TextRenders(), 2);
    style.bold = true;
    frame();
    EXPECT_EQ(renderer->TextRenders(), 3);
    // Same style and box as the last frame but another text, which needs its own rendering.
    renderer->DrawText("Ho", style, box);
    EXPECT_EQ(renderer->TextRenders(), 4);
}

TEST_F(SdlRendererTest, DrawsTextInItsColour) {
    ASSERT_TRUE(fonts->HasFaces());
    TextStyle style;
    style.fontSize = 20;
    style.color = Color(1, 0, 0);
    renderer->DrawText("H", style, {0, 0, WIDTH, HEIGHT});
    // The inner pixels of the strokes must be strongly red. Any green or blue, even on a soft
    // edge, would mean that the edges do not fade from the text's colour to black.
    int red = 0, other = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Color32 c = At(x, y);
            red += c.r > 200 ? 1 : 0;
            other += c.g > 0 || c.b > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
}

TEST_F(SdlRendererTest, PlacesTextByItsAlignment) {
    ASSERT_TRUE(fonts->HasFaces());
    const Rect box{4, 2, 32, 26};
    const struct {
        TextAlignment alignment;
        const char* name;
        float across, up;  // where the ink's centre sits in the box, 0..1 from the lower left
    } cases[] = {
        {TextAlignment::UpperLeft, "UpperLeft", 0, 1},
        {TextAlignment::MiddleCenter, "MiddleCenter", 0.5f, 0.5f},
        {TextAlignment::LowerRight, "LowerRight", 1, 0},
        {TextAlignment::MiddleRight, "MiddleRight", 1, 0.5f},
    };
    TextStyle style;
    style.fontSize = 12;
    style.color = Color::White();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's letter must go, or Inked would span both.
        renderer->Clear(Color::Black());
        style.alignment = c.alignment;
        renderer->DrawText("I", style, box);
        const RectInt ink = Inked();
        // With nothing drawn, the width would be negative and the centres below would mean
        // nothing.
        ASSERT_GT(ink.width, 0);
        const float centreX = static_cast<float>(ink.x) + static_cast<float>(ink.width) / 2;
        const float centreY = static_cast<float>(ink.y) + static_cast<float>(ink.height) / 2;
        const float slackX = 4, slackY = 8;  // side bearings, ascent and descent
        // The ink may sit up to twice the slack away from the edge it is aligned to. For
        // LowerRight, the centre is expected at 4 + 32 - 4 = 32, give or take 4; for a centred
        // text, the slack term is zero.
        EXPECT_NEAR(centreX, box.x + c.across * box.width + (0.5f - c.across) * 2 * slackX, slackX);
        EXPECT_NEAR(centreY, box.y + c.up * box.height + (0.5f - c.up) * 2 * slackY, slackY);
    }
}

TEST_F(SdlRendererTest, ClipsToTheIntersectionOfThePushedRectangles) {
    renderer->PushClip({0, 0, 20, HEIGHT});
    // Columns 0 to 19 and 10 to 29 have 10 to 19 in common, and only those may turn white.
    renderer->PushClip({10, 0, 20, HEIGHT});
    renderer->FillRect({0, 0, WIDTH, 10}, Color::White());
    renderer->PopClip();
    // With the inner clip popped, the outer one holds again, so red reaches columns 0 to 19. After
    // the second pop, blue spans the full width.
    renderer->FillRect({0, 10, WIDTH, 10}, Color(1, 0, 0));
    renderer->PopClip();
    renderer->FillRect({0, 20, WIDTH, 10}, Color(0, 0, 1));
    ExpectPixels({{9, 5, BLACK},
                  {10, 5, WHITE},
                  {19, 5, WHITE},
                  {20, 5, BLACK},
                  {0, 15, RED},
                  {19, 15, RED},
                  {20, 15, BLACK},
                  {0, 25, BLUE},
                  {39, 25, BLUE}});
}

TEST_F(SdlRendererTest, DisjointClipsLetNothingThrough) {
    renderer->PushClip({0, 0, 5, 5});
    // The two rectangles have nothing in common. An empty clip must block everything and not be
    // taken for no clip at all.
    renderer->PushClip({10, 10, 5, 5});
    renderer->FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    renderer->DrawTexture(*Quadrants(), {0, 0, 2, 2}, {0, 0, WIDTH, HEIGHT}, Color::White());
    renderer->PopClip();
    ExpectPixels({{2, 2, BLACK}, {12, 12, BLACK}});
    // The outer clip is still in force, so its own corner turns white and the rest stays black.
    renderer->FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    ExpectPixels({{2, 2, WHITE}, {12, 12, BLACK}});
    renderer->PopClip();
}

TEST_F(SdlRendererTest, UnbalancedClipsAreReportedAndRecovered) {
    testing_support::LogCapture log;
    // Nothing was pushed, so this gives the first warning. The clip still open at Present gives
    // the second.
    renderer->PopClip();
    renderer->PushClip({0, 0, 1, 1});
    renderer->Present();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    renderer->FillRect({0, 0, WIDTH, HEIGHT}, Color::White());
    EXPECT_EQ(Describe(At(30, 20)), Describe(WHITE)) << "the clip left over is gone";
}

TEST_F(SdlRendererTest, ReadPixelsGivesTheScreenBottomRowFirst) {
    // Different colours in opposite corners, so a flip on either axis, or on both, would show.
    renderer->FillRect({0, 0, 1, 1}, Color(1, 0, 0));
    renderer->FillRect({WIDTH - 1, HEIGHT - 1, 1, 1}, Color(0, 0, 1));
    auto shot = renderer->ReadPixels();
    ASSERT_EQ(shot->Width(), WIDTH);
    ASSERT_EQ(shot->Height(), HEIGHT);
    EXPECT_EQ(Describe(shot->GetPixel32(0, 0)), Describe(RED));
    EXPECT_EQ(Describe(shot->GetPixel32(WIDTH - 1, HEIGHT - 1)), Describe(BLUE));
    EXPECT_EQ(Describe(shot->GetPixel32(WIDTH - 1, 0)), Describe(BLACK));
}

// Repainting part of a screen draws it again inside a clip, so whatever is drawn must come out
// the same inside any clip as it does whole; SDL's own stretching of a clipped copy does not.
class SdlRendererClipTest : public SdlRendererTest {
protected:
    // Bottom row first, so the pixel at (x, y) is at y * WIDTH + x, which is how the callers look
    // it up.
    std::vector<Color32> Screen() {
        std::vector<Color32> pixels;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x)
                pixels.push_back(At(x, y));
        }
        return pixels;
    }

    static std::shared_ptr<Texture> Speckled(Texture::FilterMode filter) {
        auto t = Texture::Create(5, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Neighbouring texels differ in colour, so a shift by one shows. The middle column
                // is opaque, while the others have an alpha of 60, 105 or 150 by row: texel (4, 2)
                // is 190, 180, 60, 150.
                t->SetPixel(x, y,
                            Color32{static_cast<uint8_t>(40 * x + 30), static_cast<uint8_t>(90 * y),
                                    static_cast<uint8_t>(200 - 35 * x),
                                    static_cast<uint8_t>(x == 2 ? 255 : 60 + 45 * y)});
            }
        }
        t->SetFilterMode(filter);
        t->Apply();
        return t;
    }
};

TEST_F(SdlRendererClipTest, AStretchedPictureDrawsTheSamePixelsInsideAnyClip) {
    // A plain rectangle, a single column, a low strip across the whole width and a corner of the
    // screen.
    const Rect clips[] = {{3, 4, 9, 7}, {17, 0, 1, HEIGHT}, {0, 13, WIDTH, 2}, {25, 20, 15, 10}};
    // The last is past four screens' worth, so it is sampled rather than stretched.
    const Rect places[] = {
        {2, 1, 33, 26}, {-7, 5, 31, 19}, {11.4f, 3.6f, 17.3f, 22.8f}, {-75.3f, -42.1f, 190, 95}};
    for (const auto filter : {Texture::FilterMode::Point, Texture::FilterMode::Bilinear}) {
        auto picture = Speckled(filter);
        for (const Color tint : {Color::White(), Color(0.8f, 0.5f, 1, 0.6f)}) {
            for (const Rect& place : places) {
                // A coloured background, so that an error in blending the half-transparent texels
                // shows as well.
                renderer->Clear(Color(0.1f, 0.2f, 0.3f, 1));
                renderer->DrawTexture(*picture, {0, 0, 5, 3}, place, tint);
                // The picture drawn without a clip is what every clipped drawing has to match.
                const std::vector<Color32> whole = Screen();
                for (const Rect& clip : clips) {
                    SCOPED_TRACE("filter " + std::to_string(static_cast<int>(filter)) + ", tint " +
                                 std::to_string(tint.a) + ", at " + std::to_string(place.x) +
                                 ", clip " + std::to_string(clip.x) + "," + std::to_string(clip.y));
                    renderer->Clear(Color::Black());
                    renderer->PushClip(clip);
                    // Repaints the background inside the clip, as a partial repaint would, so the
                    // picture blends over the same colours as before.
                    renderer->FillRect({0, 0, WIDTH, HEIGHT}, Color(0.1f, 0.2f, 0.3f, 1));
                    renderer->DrawTexture(*picture, {0, 0, 5, 3}, place, tint);
                    renderer->PopClip();
                    const std::vector<Color32> clipped = Screen();
                    int differing = 0;
                    // Only pixels inside the clip can match, since the rest was cleared to black.
                    // The clips have whole-number sides, so the casts lose nothing.
                    for (int y = static_cast<int>(clip.y); y < static_cast<int>(clip.yMax()); ++y) {
                        for (int x = static_cast<int>(clip.x); x < static_cast<int>(clip.xMax());
                             ++x) {
                            const size_t i = static_cast<size_t>(y * WIDTH + x);
                            differing += Describe(whole[i]) != Describe(clipped[i]) ? 1 : 0;
                        }
                    }
                    EXPECT_EQ(differing, 0);
                }
            }
        }
    }
}

// What SDL draws for `picture` stretched into a copy of `to`'s size and the copy blended
// unscaled at `to` (top-left origin), as the renderer draws every stretched picture.
std::vector<Color32> ThroughAWholeCopy(const Texture& picture, SDL_Rect to, Color32 tint,
                                       std::vector<Color32> screen) {
    // The reference has a surface and an SDL renderer of its own, so nothing held by the renderer
    // under test can affect it.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* draw = SDL_CreateSoftwareRenderer(target);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // Starts from what was on the screen before the picture. The list is bottom row first
            // and the surface top row first, hence the flipped row below.
            const Color32 c = screen[static_cast<size_t>(y * WIDTH + x)];
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                        (HEIGHT - 1 - y) * target->pitch)[x] =
                SDL_MapRGBA(target->format, c.r, c.g, c.b, c.a);
        }
    }
    SDL_Texture* upload =
        SDL_CreateTexture(draw, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                          picture.Width(), picture.Height());
    std::vector<Color32> topFirst;
    // SDL expects the top row first, while the texture counts its rows from the bottom, so they
    // are gathered in reverse.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x)
            topFirst.push_back(picture.GetPixel32(x, y));
    }
    // The last argument is the length of a row in bytes; the rows in the vector follow each other
    // without padding.
    SDL_UpdateTexture(upload, nullptr, topFirst.data(),
                      picture.Width() * static_cast<int>(sizeof(Color32)));
    SDL_SetTextureScaleMode(upload, picture.GetFilterMode() == Texture::FilterMode::Point
                                        ? SDL_ScaleModeNearest
                                        : SDL_ScaleModeLinear);
    // The stretched texels must replace what is in the copy, alpha included. Blending here would
    // apply their alpha once now and again when the copy is drawn.
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    SDL_Texture* copy =
        SDL_CreateTexture(draw, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, to.w, to.h);
    SDL_SetRenderTarget(draw, copy);
    SDL_RenderCopy(draw, upload, nullptr, nullptr);
    // Drawing goes back to the surface before the copy is blended onto it.
    SDL_SetRenderTarget(draw, nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The tint is applied while the finished copy is blended, not while the picture is stretched.
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    SDL_RenderCopy(draw, copy, nullptr, &to);
    // The queued drawing must reach the surface before its pixels are read back below.
    SDL_RenderFlush(draw);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            Color32& c = screen[static_cast<size_t>(y * WIDTH + x)];
            SDL_GetRGBA(
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) +
                                                  (HEIGHT - 1 - y) * target->pitch)[x],
                target->format, &c.r, &c.g, &c.b, &c.a);
        }
    }
    // Textures belong to their renderer and the renderer draws into the surface, so they are freed
    // in that order.
    SDL_DestroyTexture(copy);
    SDL_DestroyTexture(upload);
    SDL_DestroyRenderer(draw);
    SDL_FreeSurface(target);
    return screen;
}

TEST_F(SdlRendererClipTest, ACopyWhoseRowsRepeatHoldsThemOnceAndDrawsTheWholeCopysPixels) {
    // One colour throughout, so every row of the stretched copy is the same, and a single row of
    // 30 pixels is enough to hold it.
    auto middle = Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            middle->SetPixel(x, y, Color32{200, 120, 40, 230});
    }
    middle->Apply();
    // heldPixels is what the copy may cost. Three rows of texels magnified to 33 by 26 with hard
    // edges have only three different rows, so 99 pixels stand for 858. Smooth filtering makes the
    // rows differ, and all 858 are kept.
    const struct {
        const char* what;
        std::shared_ptr<Texture> picture;
        Rect place;
        size_t heldPixels;
    } cases[] = {
        {"blocks of a magnified picture",
         Speckled(Texture::FilterMode::Point),
         {2, 1, 33, 26},
         33 * 3},
        {"a sliced image's even middle", middle, {5, 4, 30, 20}, 30},
        {"a smooth picture, every row its own",
         Speckled(Texture::FilterMode::Bilinear),
         {2, 1, 33, 26},
         33 * 26},
    };
    for (const auto& c : cases) {
        for (const Color32 tint : {Color32{255, 255, 255, 255}, Color32{204, 128, 255, 153}}) {
            SCOPED_TRACE(std::string(c.what) + ", tint alpha " + std::to_string(tint.a));
            renderer->Clear(Color(0.1f, 0.2f, 0.3f, 1));
            // Taken before the picture is drawn, because the reference has to blend over the same
            // background.
            const std::vector<Color32> under = Screen();
            renderer->DrawTexture(*c.picture,
                                  {0, 0, static_cast<float>(c.picture->Width()),
                                   static_cast<float>(c.picture->Height())},
                                  c.place, tint.ToColor());
            EXPECT_EQ(renderer->StretchedPixels(), c.heldPixels);
            // Turns the place into SDL's top-left origin: for the first case, yMax is 27, so the
            // top row is 30 - 27 = 3.
            const SDL_Rect to{static_cast<int>(c.place.x),
                              HEIGHT - static_cast<int>(c.place.yMax()),
                              static_cast<int>(c.place.width), static_cast<int>(c.place.height)};
            const std::vector<Color32> expected = ThroughAWholeCopy(*c.picture, to, tint, under);
            const std::vector<Color32> drawn = Screen();
            int differing = 0;
            for (size_t i = 0; i < drawn.size(); ++i)
                differing += Describe(drawn[i]) != Describe(expected[i]) ? 1 : 0;
            EXPECT_EQ(differing, 0);
            // The first Present ends the frame that drew the picture, and the second ends one
            // without it, which lets the copy go. The next round's count then starts from nothing.
            renderer->Present();
            renderer->Present();
        }
    }
}

// A layout gone wild on a screen of 1 x 4000 pixels asked SDL for a stretched copy of 9 million
// by 16 million pixels; now only the part on the screen is made, and it shows the right texels.
TEST_F(SdlRendererTest, APictureZoomedFarPastTheScreenShowsTheTexelsUnderIt) {
    // The first place has its centre at (20, 15), so the four texels meet in the middle of the
    // screen. The second has its centre at the origin, so the whole screen lies in the upper right
    // texel. The third is 8 high from row 10, so its texels meet at row 14.
    const struct {
        const char* what;
        Rect place;
        std::initializer_list<std::tuple<int, int, Color32>> pixels;
    } cases[] = {
        {"millions of pixels, its middle on the screen's",
         {20 - 2e6f, 15 - 2e6f, 4e6f, 4e6f},
         {{19, 14, RED},
          {20, 14, GREEN},
          {19, 15, BLUE},
          {20, 15, WHITE},
          {0, 0, RED},
          {39, 29, WHITE}}},
        {"past what an int holds, the screen inside its upper right quarter",
         {-2e12f, -2e12f, 4e12f, 4e12f},
         {{0, 0, WHITE}, {39, 29, WHITE}}},
        {"wide and thin",
         {20 - 1e7f, 10, 2e7f, 8},
         {{19, 10, RED},
          {20, 13, GREEN},
          {19, 14, BLUE},
          {20, 17, WHITE},
          {0, 9, BLACK},
          {0, 18, BLACK}}},
    };
    auto texture = Quadrants();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->Clear(Color::Black());
        renderer->DrawTexture(*texture, {0, 0, 2, 2}, c.place, Color::White());
        ExpectPixels(c.pixels);
        // Places this large must be drawn without a stretched copy being kept.
        EXPECT_EQ(renderer->CachedStretches(), 0u);
    }
}

TEST_F(SdlRendererClipTest, KeepsAStretchedCopyOnlyWhileItIsDrawn) {
    auto picture = Speckled(Texture::FilterMode::Point);
    // Each call is one frame, because it ends with Present. The clip holds only for this drawing
    // and is popped before the frame ends.
    const auto frame = [&](const Rect& place, std::optional<Rect> clip = std::nullopt) {
        if (clip)
            renderer->PushClip(*clip);
        renderer->DrawTexture(*picture, {0, 0, 5, 3}, place, Color::White());
        if (clip)
            renderer->PopClip();
        renderer->Present();
    };
    frame({0, 0, 5, 3});
    EXPECT_EQ(renderer->CachedStretches(), 0u) << "drawn at its own size";
    // Two frames at the same size share one copy.
    frame({0, 0, 10, 6});
    frame({0, 0, 10, 6});
    EXPECT_EQ(renderer->CachedStretches(), 1u);
    // Each new width needs a new copy, and the one for the last width must be gone by the end of
    // the frame.
    for (int size = 11; size < 16; ++size) {
        frame({0, 0, static_cast<float>(size), 6});
        EXPECT_EQ(renderer->CachedStretches(), 1u) << "a zoom keeps one copy, not one a size";
    }
    // The same size as the loop's last frame, now hidden by a clip far from it. The drawing still
    // counts as a use, so the copy stays.
    frame({0, 0, 15, 6}, Rect{30, 20, 5, 5});
    frame({0, 0, 15, 6}, Rect{30, 20, 5, 5});
    EXPECT_EQ(renderer->CachedStretches(), 1u) << "outside the clip, still on the screen";
    renderer->Present();
    EXPECT_EQ(renderer->CachedStretches(), 0u) << "a frame without it lets it go";
    // The same drawing as above, but no copy exists now, and one must not be made while the clip
    // hides it.
    frame({0, 0, 15, 6}, Rect{30, 20, 5, 5});
    EXPECT_EQ(renderer->CachedStretches(), 0u) << "none is made for a drawing nobody sees";
    // 200 by 150 is 30000 pixels, while four screens of 40 by 30 come to 4800.
    frame({-100, -100, 200, 150});
    EXPECT_EQ(renderer->CachedStretches(), 0u) << "none past four screens' worth";
}

// The pages of a scroll view beside the one on show are drawn every frame outside the clip;
// their texts cost a measure, not a rendering kept for seconds.
TEST_F(SdlRendererClipTest, TextsAreRenderedOnlyOnceSomeOfThemShows) {
    ASSERT_TRUE(fonts->HasFaces());
    TextStyle style;
    style.fontSize = 12;
    style.color = Color::White();
    const struct {
        const char* what;
        bool wrap;
        TextAlignment alignment;
    } cases[] = {{"one line, centred", false, TextAlignment::MiddleCenter},
                 {"wrapped, lower right", true, TextAlignment::LowerRight}};
    const Rect box{20, 4, 18, 22};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        style.wrap = c.wrap;
        style.alignment = c.alignment;
        // Each case has a text of its own, so a rendering made for the earlier one cannot serve
        // it.
        const std::string text = std::string("Far ") + c.what;
        const int renders = renderer->TextRenders();
        // Asked before the text has ever been rendered, so this comes from measuring alone; the
        // same question is put again after the drawing.
        const Rect measured = renderer->TextBounds(text, style, box);
        renderer->Clear(Color::Black());
        // The clip covers the lowest two rows, and the box starts at row 4.
        renderer->PushClip({0, 0, WIDTH, 2});
        renderer->DrawText(text, style, box);
        renderer->PopClip();
        EXPECT_EQ(renderer->TextRenders(), renders) << "bounds and a drawing outside the clip";
        // Inked gives a negative width when it finds nothing, hence the comparison with zero.
        EXPECT_LE(Inked().width, 0) << "nothing is drawn";

        // The same text without the clip is the first drawing that shows, and it costs exactly one
        // rendering.
        renderer->DrawText(text, style, box);
        EXPECT_EQ(renderer->TextRenders(), renders + 1);
        const Rect drawn = renderer->TextBounds(text, style, box);
        // The comparison is exact: a text must not shift or change size once its rendering exists.
        EXPECT_EQ(measured.x, drawn.x);
        EXPECT_EQ(measured.y, drawn.y);
        EXPECT_EQ(measured.width, drawn.width);
        EXPECT_EQ(measured.height, drawn.height);
        EXPECT_GT(drawn.width, 0);
    }
}

TEST_F(SdlRendererClipTest, TextBoundsAreWhereTheTextIsDrawn) {
    ASSERT_TRUE(fonts->HasFaces());
    TextStyle style;
    style.fontSize = 14;
    style.color = Color::White();
    // Without wrapping, the text runs past the sides of the narrow box, and the bounds have to
    // follow the text rather than the box.
    style.wrap = false;
    for (const auto alignment : {TextAlignment::MiddleCenter, TextAlignment::LowerRight}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        style.alignment = alignment;
        const Rect box{14, 8, 12, 10};  // far narrower than the text
        renderer->Clear(Color::Black());
        renderer->DrawText("Wide text", style, box);
        const RectInt ink = Inked();
        const Rect bounds = renderer->TextBounds("Wide text", style, box);
        EXPECT_GT(bounds.width, box.width);
        // The bounds have to contain the ink but may be larger, because glyphs do not fill their
        // line and Inked sees only what lies on the screen.
        EXPECT_LE(bounds.x, static_cast<float>(ink.x));
        EXPECT_LE(bounds.y, static_cast<float>(ink.y));
        EXPECT_GE(bounds.xMax(), static_cast<float>(ink.x + ink.width));
        EXPECT_GE(bounds.yMax(), static_cast<float>(ink.y + ink.height));
    }
}

}  // namespace
}  // namespace engine
