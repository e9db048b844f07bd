#include "engine/SaveFlush.h"

#include <set>
#include <utility>

#include "engine/RunLocal.h"
#include "engine/SaveFailures.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    SaveFlush::Flush flush;
    // Written since the running flush began (or failed in an earlier one): the next flush's.
    std::set<fs::path> waiting;
    // Written before the running flush began: what it decides.
    std::set<fs::path> inFlight;
    bool running = false;
    // SaveFailures hears of a flushed save through Succeeded, which must then not defer it again.
    bool confirming = false;
};

// The flush of the running engine's run, dropped with what waits for it when the run ends (as
// SaveFailures then forgets its faults, nothing is left to confirm).
RunLocal<State> state;
// Counts flushes over the process, so that the end of one begun before Install or in an earlier
// run (a flush dropped with the engine that asked for it) changes nothing.
unsigned generation = 0;

void Confirm(const std::set<fs::path>& files) {
    state->confirming = true;
    for (const fs::path& file : files)
        SaveFailures::Succeeded(file);
    state->confirming = false;
}

void Start();

void Finished(unsigned flushGeneration, const std::optional<FileWriteError>& fault) {
    if (flushGeneration != generation || !state->running)
        return;
    state->running = false;
    std::set<fs::path> decided = std::move(state->inFlight);
    state->inFlight.clear();
    if (!fault) {
        Confirm(decided);
    } else {
        for (const fs::path& file : decided) {
            SaveFailures::Report(file.filename().string(),
                                 FileWriteError(file, fault->GetFault(), fault->what()));
            // Memory still holds the file, so the next flush carries it; it is decided then.
            state->waiting.insert(file);
        }
        // A flush that failed is not retried on its own, only when the next save asks.
        return;
    }
    if (!state->waiting.empty())
        Start();
}

void Start() {
    state->running = true;
    state->inFlight = std::move(state->waiting);
    state->waiting.clear();
    const unsigned started = ++generation;
    state->flush(
        [started](const std::optional<FileWriteError>& fault) { Finished(started, fault); });
}

}  // namespace

void SaveFlush::Install(Flush flush) {
    std::set<fs::path> left = std::move(state->waiting);
    left.insert(state->inFlight.begin(), state->inFlight.end());
    state->waiting.clear();
    state->inFlight.clear();
    state->running = false;
    ++generation;
    state->flush = std::move(flush);
    if (!state->flush)
        Confirm(left);
}

bool SaveFlush::Defer(const fs::path& file) {
    if (!state->flush || state->confirming)
        return false;
    state->waiting.insert(file);
    if (!state->running)
        Start();
    return true;
}

bool SaveFlush::Pending() {
    return state->running || !state->waiting.empty();
}

void SaveFlush::FlushNow() {
    if (state->flush && !state->running && !state->waiting.empty())
        Start();
}

}  // namespace engine
