/*
 * Steps a host's frame and logs a std::exception out of it, thinning out repeats of one message.
 */
#include "engine/backend/FrameFaults.h"

#include <exception>

#include "engine/Log.h"

namespace engine {

void FrameFaults::Step(IHost& host) {
    try {
        host.Step();
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

void FrameFaults::Report(const std::string& what) {
    // Only the latest text is remembered, so a different message in between starts the count
    // again.
    if (what != last) {
        last = what;
        repeats = 0;
        nextTold = 1;
    }
    if (++repeats < nextTold)
        return;
    nextTold *= 10;
    Log::Error("A frame failed: " + what +
               (repeats > 1 ? " (" + std::to_string(repeats) + " times now)" : ""));
}

}  // namespace engine
