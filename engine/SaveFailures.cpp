#include "engine/SaveFailures.h"

#include <map>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/RunLocal.h"
#include "engine/SaveFlush.h"

namespace engine {

namespace fs = std::filesystem;
using Fault = FileWriteError::Fault;

namespace {

struct State {
    SaveFailures::Notice notice;
    // The places whose last write failed, with the kind of fault that was logged for each.
    std::map<fs::path, Fault> failing;
    bool playerTold = false;
};

// The faults and the notice of the running engine's run: the next run starts with none.
RunLocal<State> state;

// One name per place, however the caller spelt it ("a/b/" and "a/b" are one folder).
fs::path Key(const fs::path& path) {
    fs::path key = path.lexically_normal();
    return key.has_filename() ? key : key.parent_path();
}

void TellPlayer(Fault fault) {
    if (state->playerTold || !state->notice)
        return;
    state->playerTold = true;
    state->notice(fault);
}

}  // namespace

void SaveFailures::SetNotice(Notice notice) {
    state->notice = std::move(notice);
}

void SaveFailures::Report(std::string_view name, const std::exception& error) {
    const std::string text =
        std::string(name) + " cannot be saved: " + error.what() +
        ". What was saved before is kept, and the game goes on; later saves try again";
    const auto* writeError = dynamic_cast<const FileWriteError*>(&error);
    if (!writeError) {
        Log::Warning(text);
        TellPlayer(Fault::Other);
        return;
    }
    auto [it, isNew] = state->failing.try_emplace(Key(writeError->Path()), writeError->GetFault());
    if (isNew || it->second != writeError->GetFault()) {
        it->second = writeError->GetFault();
        Log::Warning(text + " (this is not repeated while the fault lasts)");
    }
    TellPlayer(writeError->GetFault());
}

void SaveFailures::Succeeded(const fs::path& file) {
    if (SaveFlush::Defer(file))
        return;
    const fs::path key = Key(file);
    bool wasFailing = state->failing.erase(key) != 0;
    wasFailing = state->failing.erase(key.parent_path()) != 0 || wasFailing;
    if (wasFailing)
        Log::Info(file.string() + " is saved again");
    if (state->failing.empty())
        state->playerTold = false;
}

void SaveFailures::Reset() {
    state->failing.clear();
    state->playerTold = false;
}

}  // namespace engine
