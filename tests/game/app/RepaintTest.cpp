// The host repaints only the parts of the screen whose drawing changed. Through a run of the
// game (the title's slide, the menus and their popups, a puzzle with a drag along a row, the
// pause popup), every frame it leaves on its target must match that frame drawn whole.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/FrameRecorder.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "tests/game/app/AppFixture.h"

namespace Quillfen::Palomir::testing_app {
namespace {

class RepaintTest : public AppFixture {
protected:
    // The base class has already made the host, so its size and fonts can be used here. The
    // pointer to the fonts has an empty deleter and doesn't own them: they stay the host's. A test
    // of this class must therefore not call Restart or Quit while the renderer is still needed.
    RepaintTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, host->Size().x, host->Size().y, 32,
                                                 SDL_PIXELFORMAT_ARGB8888),
                  &SDL_FreeSurface),
          software(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer),
          // The whole frames are drawn with the host's fonts, by a renderer of their own whose
          // caches stay warm from frame to frame.
          whole(software.get(), std::shared_ptr<engine::SdlFonts>(&host->fonts(), [](auto*) {})) {}

    // Runs frames, comparing each with a whole redraw of it.
    void Frames(int count, const std::string& what) {
        for (int i = 0; i < count; ++i) {
            Frame();
            // Counts frames repainted in part: neither those with nothing to repaint nor those
            // drawn whole. The width is widened first, so the product is computed in 64 bits.
            const int64_t repainted = host->recorder().RepaintedArea();
            if (repainted > 0 && repainted < int64_t{host->Size().x} * host->Size().y)
                ++partFrames;
            ExpectWhole(what + ", frame " + std::to_string(i + 1));
        }
    }

    void ExpectWhole(const std::string& what) {
        // Nothing of the frame before may remain, or the expected picture would depend on history
        // just as the host's does.
        whole.Clear(engine::Color::Black());
        Engine().Draw(whole);
        // Read before Present, after which SDL no longer guarantees what the back buffer holds.
        const auto expected = whole.ReadPixels();
        whole.Present();
        const auto shown = host->Screenshot();
        const auto a = shown->Pixels32();
        const auto b = expected->Pixels32();
        // The comparison below takes its length from the first range alone, so unequal sizes would
        // read past the end of the second.
        ASSERT_EQ(a.size(), b.size());
        if (std::equal(a.begin(), a.end(), b.begin()))
            return;
        int differing = 0;
        // The box starts inside out, so the first differing pixel sets all four edges. Differences
        // at (3,7) and (10,2) are reported as between 3,2 and 10,7.
        int left = shown->Width(), bottom = shown->Height(), right = -1, top = -1;
        for (int y = 0; y < shown->Height(); ++y) {
            for (int x = 0; x < shown->Width(); ++x) {
                const size_t i = static_cast<size_t>(y) * shown->Width() + x;
                if (a[i] == b[i])
                    continue;
                ++differing;
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
        }
        // Not fatal: the frames after this one are still run and compared.
        ADD_FAILURE() << what << ": " << differing << " pixels differ between " << left << ","
                      << bottom << " and " << right << "," << top << " (lower left origin)";
    }

    void TapNamed(const std::string& name) {
        engine::GameObject* object = Engine().Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->activeInHierarchy()) << name;
        const engine::Vector2 centre = object->transform().WorldRect().center();
        // Pointer events are sent one by one because the fixture's Tap steps frames itself, and
        // those would go by without being compared.
        host->PointerDown(0, centre.x, static_cast<float>(host->Size().y) - centre.y);
        Frames(1, "pressing " + name);
        host->PointerUp(0, centre.x, static_cast<float>(host->Size().y) - centre.y);
        Frames(12, "after tapping " + name);
    }

    // These three build on one another: the software renderer draws into the surface, and the
    // engine's renderer draws through it. Members are destroyed in reverse order, so each goes
    // before what it uses.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software;
    engine::SdlRenderer whole;
    int partFrames = 0;
};

TEST_F(RepaintTest, EveryFrameShowsWhatTheWholeFrameDrawnAgainShows) {
    ASSERT_NO_FATAL_FAILURE(BootToMain());
    Frames(30, "the title sliding to the lobby");
    ASSERT_NO_FATAL_FAILURE(TapNamed("NormalLogicHallButton"));
    ASSERT_NO_FATAL_FAILURE(TapNamed("OptionButton"));
    // Sent by hand for the same reason as the taps: PressKey would step two frames unchecked.
    host->Key(engine::KeyCode::Escape, true);
    Frames(1, "closing the options");
    host->Key(engine::KeyCode::Escape, false);
    Frames(12, "the options closed");

    ASSERT_NO_FATAL_FAILURE(PlayFirstStage());
    Frames(20, "the puzzle appearing");
    engine::GameObject* field = Engine().Find("InputField");
    ASSERT_NE(field, nullptr);
    const engine::Rect board = field->transform().WorldRect();
    // Counts on the first stage being five cells wide.
    const float cell = board.width / 5;
    // The board's upper edge in pointer coordinates: with a screen 1000 high and yMax at 800 it is
    // 200, and the drag runs half a cell below that, along the top row.
    const float top = static_cast<float>(host->Size().y) - board.yMax();
    host->PointerDown(0, board.x + cell / 2, top + cell / 2);
    Frames(2, "a finger down on the board");
    for (int x = 1; x < 5; ++x) {
        // The middle of column x: with cells of 100, column 1 is at 150 and column 4 at 450 from
        // the board's left edge.
        host->PointerMove(0, board.x + cell * (static_cast<float>(x) + 0.5f), top + cell / 2);
        Frames(2, "dragging to column " + std::to_string(x));
    }
    // Lifts where the last move ended, so the release adds no further movement.
    host->PointerUp(0, board.x + cell * 4.5f, top + cell / 2);
    Frames(10, "the row marked");

    host->Key(engine::KeyCode::Escape, true);
    Frames(1, "pausing");
    host->Key(engine::KeyCode::Escape, false);
    Frames(20, "the pause popup");
    // A host that redrew everything each time would pass all the comparisons; this makes sure that
    // partial repaints were really put to the test.
    EXPECT_GT(partFrames, 10) << "the drag and the taps repaint parts of the screen";
}

}  // namespace
}  // namespace Quillfen::Palomir::testing_app
