// The puzzle checker's solver on batches of random 20 x 20 pictures, solvable by line logic or
// not, so its cost per puzzle can be set beside other nonogram solvers. Two kinds of picture:
// plain noise (half the cells filled at random; mostly ambiguous, so the bounded search runs)
// and blobs (noise smoothed over each cell's neighbours and cut at the median, which looks more
// like a drawn picture and is mostly settled by line logic). The batch is the same on every run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "nonogram/NonogramMap.h"
#include "tools/checker/Clues.h"
#include "tools/checker/PuzzleSolver.h"

namespace {

namespace Checker = Quillfen::Palomir::Checker;
namespace Nonogram = Quillfen::Nonogram;

constexpr int SIDE = 20;
constexpr int BATCH = 200;

enum class Kind { Noise, Blobs };

std::vector<std::vector<bool>> Picture(std::mt19937& random, Kind kind) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values(SIDE * SIDE);
    for (double& value : values)
        value = unit(random);
    if (kind == Kind::Blobs) {
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<double> smooth(values.size());
            for (int y = 0; y < SIDE; ++y) {
                for (int x = 0; x < SIDE; ++x) {
                    double sum = 0;
                    int count = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            if (nx >= 0 && nx < SIDE && ny >= 0 && ny < SIDE) {
                                sum += values[ny * SIDE + nx];
                                ++count;
                            }
                        }
                    }
                    smooth[y * SIDE + x] = sum / count;
                }
            }
            values = smooth;
        }
    }
    std::vector<double> sorted = values;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::vector<std::vector<bool>> cells(SIDE, std::vector<bool>(SIDE));
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x)
            cells[y][x] = values[y * SIDE + x] >= median;
    }
    return cells;
}

std::vector<Checker::Clues> Batch(Kind kind) {
    std::mt19937 random(20);
    std::vector<Checker::Clues> batch;
    for (int i = 0; i < BATCH; ++i) {
        const Nonogram::NonogramMap map(SIDE, SIDE, Picture(random, kind));
        batch.push_back(Checker::Clues::FromMap(map));
    }
    return batch;
}

// One iteration solves the whole batch; items are puzzles, so items per second gives the time a
// puzzle takes. "solved" is how many of the batch line logic settles alone.
void BM_CheckRandom20x20(benchmark::State& state) {
    const Kind kind = state.range(0) == 0 ? Kind::Noise : Kind::Blobs;
    const std::vector<Checker::Clues> batch = Batch(kind);
    Checker::PuzzleSolver solver;
    int solved = 0;
    for (auto _ : state) {
        solved = 0;
        for (const Checker::Clues& clues : batch) {
            const Checker::PuzzleSolver::Result result = solver.Solve(clues);
            solved += result.outcome == Checker::PuzzleSolver::Outcome::Solved;
            benchmark::DoNotOptimize(result.lineSolves);
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
    state.counters["solved"] = solved;
    state.counters["batch"] = BATCH;
    state.SetLabel(kind == Kind::Noise ? "noise" : "blobs");
}
BENCHMARK(BM_CheckRandom20x20)->Arg(0)->Arg(1)->ArgName("blobs")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
