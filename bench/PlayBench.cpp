// Benchmarks of the puzzle core on a 20 x 20 play screen: a full-row drag with its line checks
// and one texture upload, every line check, building the map and clues from a picture, a pad
// sweep over the whole board, and whole drawn frames of a held drag and of a still screen. The
// frames also count their heap allocations, which must stay at zero.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/AllocationCounter.h"
#include "tests/nonogram/play/PlayScreen.h"

namespace {

using play_test::PlayScreen;
using play_test::Rows;
namespace Nonogram = Quillfen::Nonogram;

// A 20 x 20 picture with clues of several runs in every line.
Rows Picture20() {
    Rows rows;
    for (int y = 0; y < 20; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x)
            row += ((x * 7 + y * 3) % 5 < 3) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Free mode, so a drag that starts on a fill erases and the board can be put back each time.
void StartFree(PlayScreen& screen, bool autoCross) {
    screen.Start(Picture20(), {.lifeMode = false, .autoCross = autoCross, .vibration = false});
}

void BM_FullRowDragFillAndErase(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, state.range(0) != 0);
    Nonogram::LogicChecker& checker = *screen.board.checker;
    const int row = 7;
    for (auto _ : state) {
        checker.CheckTouchCells(Nonogram::Direction::Right, {0, row}, 20);
        checker.CheckTouchCells(Nonogram::Direction::Right, {0, row}, 20);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("items = drags of 20 cells");
}
BENCHMARK(BM_FullRowDragFillAndErase)->Arg(0)->ArgName("autoCross");

void BM_AllCheckLogicGroup(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, false);
    for (auto _ : state)
        screen.board.lines->AllCheckLogicGroup();
}
BENCHMARK(BM_AllCheckLogicGroup);

void BM_MapAndCluesFromPicture(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, false);
    const Nonogram::StageInfo& stage = screen.catalogue->stage;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Nonogram::NonogramRenderer::CreateNonogramMapWidthStageInfo(stage));
}
BENCHMARK(BM_MapAndCluesFromPicture);

// O held, the cursor stepped over all 400 cells row by row; the sweep marks each cell, and the
// next sweep erases it again.
void BM_PadSweep(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, false);
    screen.PressDirection(play_test::PadDir::Right);
    screen.ReleaseDirection(play_test::PadDir::Right);
    Nonogram::PadControllState& pad = *screen.board.pad;
    for (auto _ : state) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                pad.MoveSelectedCellGrid(play_test::PadDir::Right);
                pad.CheckSelectedCell();
            }
            pad.MoveSelectedCellGrid(play_test::PadDir::Up);
        }
    }
    state.SetItemsProcessed(state.iterations() * 400);
    state.SetLabel("items = cells");
}
BENCHMARK(BM_PadSweep);

// Frames as the headless host runs them: input, the frame's components, layout, and drawing
// through the real SdlRenderer into its off-screen target. Each frame's heap allocations are
// counted and reported per frame; a held drag and a still screen must both stay at zero.
void RunFrames(benchmark::State& state, PlayScreen& screen, const std::function<void()>& input) {
    // Warm up: the first frames size the engine's buffers and fill the renderer's caches once.
    for (int i = 0; i < 40; ++i) {
        input();
        screen.Frame();
    }
    long frames = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        input();
        screen.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

// A finger held on the board and moved to the next cell along a row each frame, back and forth:
// the event system, the drag handler, the highlight, its run-length label and the clue outlines
// move every frame.
void BM_HeldDragFrame(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, false);
    screen.Press(0, screen.CellCenter({0, 3}));
    screen.Frame();
    int x = 0;
    int step = 1;
    RunFrames(state, screen, [&] {
        x += step;
        if (x == 19 || x == 0)
            step = -step;
        screen.Move(0, screen.CellCenter({x, 3}));
    });
}
BENCHMARK(BM_HeldDragFrame);

// The same screen with no input, for comparison.
void BM_StillFrame(benchmark::State& state) {
    PlayScreen screen;
    StartFree(screen, false);
    RunFrames(state, screen, [] {});
}
BENCHMARK(BM_StillFrame);

}  // namespace

BENCHMARK_MAIN();
