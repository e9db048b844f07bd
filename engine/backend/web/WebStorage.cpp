/*
 * Carries the data folder's load and flush between the engine and the page's JavaScript, which
 * answers later through the two exported functions. Open starts a load that ends in Loaded; each
 * flush goes out under a token that leads its answer in Flushed back to the waiting save. All of
 * it shares one State, whose load fault decides whether later flushes go out at all.
 */
#include "engine/backend/web/WebStorage.h"

#include <emscripten.h>

#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/SaveFlush.h"

extern "C" {
// WebHost.js: mount and load the folder, or flush it; each answers through the functions below.
void palomir_web_storage_open(const char* folder);
void palomir_web_storage_flush(unsigned token);

EMSCRIPTEN_KEEPALIVE void palomir_web_storage_loaded(int fault, const char* why) {
    engine::WebStorage::Loaded(fault, why);
}
EMSCRIPTEN_KEEPALIVE void palomir_web_storage_flushed(unsigned token, int fault, const char* why) {
    engine::WebStorage::Flushed(token, fault, why);
}
}

namespace engine {

namespace {

struct State {
    std::function<void()> loaded;
    std::optional<FileWriteError> fault;
    // Starts at 1 because token 0 belongs to the flush at exit, which has no entry in `flushing`.
    unsigned nextToken = 1;
    std::map<unsigned, SaveFlush::Done> flushing;
};

State& GetState() {
    static State state;
    return state;
}

std::optional<FileWriteError> FaultOf(int fault, const std::string& why) {
    if (fault == 0)
        return std::nullopt;
    return FileWriteError(WebStorage::FOLDER, static_cast<FileWriteError::Fault>(fault - 1),
                          "the browser's storage (IndexedDB) " + why);
}

}  // namespace

void WebStorage::Open(std::function<void()> loaded) {
    GetState().loaded = std::move(loaded);
    palomir_web_storage_open(FOLDER);
}

void WebStorage::Loaded(int fault, const std::string& why) {
    State& state = GetState();
    state.fault = FaultOf(fault, why);
    if (state.fault) {
        Log::Warning(std::string("WebStorage: ") + state.fault->what() +
                     "; the game plays on, but what it saves is lost when the page closes");
    }
    // Runs from a local, so the callback may call Open again without replacing the function being
    // executed.
    if (auto loaded = std::move(state.loaded))
        loaded();
}

const std::optional<FileWriteError>& WebStorage::Fault() {
    return GetState().fault;
}

void WebStorage::InstallFlush() {
    SaveFlush::Install([](SaveFlush::Done done) {
        State& state = GetState();
        if (state.fault) {
            done(state.fault);
            return;
        }
        const unsigned token = state.nextToken++;
        // Stored before the request goes out, so that even an immediate answer finds its entry.
        state.flushing.emplace(token, std::move(done));
        palomir_web_storage_flush(token);
    });
}

void WebStorage::FlushAtExit() {
    if (!GetState().fault)
        palomir_web_storage_flush(0);
}

void WebStorage::Flushed(unsigned token, int fault, const std::string& why) {
    State& state = GetState();
    auto it = state.flushing.find(token);
    if (it == state.flushing.end()) {
        // The last flush, after the game quit, has no save waiting for it.
        if (fault != 0)
            Log::Warning(std::string("WebStorage: the last flush failed: ") + why);
        return;
    }
    // The entry goes before the callback runs, so a callback that starts another flush meets a
    // settled map, and a repeated answer cannot call it twice.
    SaveFlush::Done done = std::move(it->second);
    state.flushing.erase(it);
    done(FaultOf(fault, why));
}

}  // namespace engine
