#include "engine/SaveFlush.h"

#include <set>
#include <utility>

#include "engine/Engine.h"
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
    // Counts flushes, so that the end of one begun before Install (a flush dropped with the
    // engine that asked for it) changes nothing.
    unsigned generation = 0;
};

State& GetState() {
    static State state;
    return state;
}

void Confirm(const std::set<fs::path>& files) {
    State& state = GetState();
    state.confirming = true;
    for (const fs::path& file : files)
        SaveFailures::Succeeded(file);
    state.confirming = false;
}

void Start();

void Finished(unsigned generation, const std::optional<FileWriteError>& fault) {
    State& state = GetState();
    if (generation != state.generation || !state.running)
        return;
    state.running = false;
    std::set<fs::path> decided = std::move(state.inFlight);
    state.inFlight.clear();
    if (!fault) {
        Confirm(decided);
    } else {
        for (const fs::path& file : decided) {
            SaveFailures::Report(file.filename().string(),
                                 FileWriteError(file, fault->GetFault(), fault->what()));
            // Memory still holds the file, so the next flush carries it; it is decided then.
            state.waiting.insert(file);
        }
        // A flush that failed is not retried on its own, only when the next save asks.
        return;
    }
    if (!state.waiting.empty())
        Start();
}

void Start() {
    State& state = GetState();
    state.running = true;
    state.inFlight = std::move(state.waiting);
    state.waiting.clear();
    const unsigned generation = ++state.generation;
    state.flush(
        [generation](const std::optional<FileWriteError>& fault) { Finished(generation, fault); });
}

}  // namespace

void SaveFlush::Install(Flush flush) {
    State& state = GetState();
    std::set<fs::path> left = std::move(state.waiting);
    left.insert(state.inFlight.begin(), state.inFlight.end());
    state.waiting.clear();
    state.inFlight.clear();
    state.running = false;
    ++state.generation;
    state.flush = std::move(flush);
    if (state.flush && Engine::Exists())
        Engine::Current().AtShutdown([] { Install(nullptr); });
    if (!state.flush)
        Confirm(left);
}

bool SaveFlush::Defer(const fs::path& file) {
    State& state = GetState();
    if (!state.flush || state.confirming)
        return false;
    state.waiting.insert(file);
    if (!state.running)
        Start();
    return true;
}

bool SaveFlush::Pending() {
    const State& state = GetState();
    return state.running || !state.waiting.empty();
}

void SaveFlush::FlushNow() {
    State& state = GetState();
    if (state.flush && !state.running && !state.waiting.empty())
        Start();
}

}  // namespace engine
