/*
 * Hands each message to a replaceable sink or, while none is set, writes it to standard error with
 * its level in brackets.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {
// A function's static is built on first use, so logging also works while other files' globals are
// still being initialised.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
bool DebugWanted() {
    // Read once, at the first debug line without a sink; later changes to the environment have no
    // effect.
    static const bool wanted = [] {
        const char* value = std::getenv("PALOMIR_LOG");
        return value != nullptr && std::string_view(value) == "debug";
    }();
    return wanted;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level == LogLevel::Debug && !DebugWanted())
        return;
    // A string_view need not end in a zero byte, so the length is passed.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace engine
