// Runs a host's frames so that a fault in the game during one (an exception out of it) is logged
// as an error and the run goes on: the player can still go back, and quitting still saves. The
// same fault frame after frame is told the first time, then at the 10th, the 100th and so on.
#pragma once

#include <string>

#include "engine/IHost.h"

namespace engine {

class FrameFaults {
public:
    void Step(IHost& host);

private:
    void Report(const std::string& what);

    std::string last;
    long repeats = 0;
    long nextTold = 1;
};

}  // namespace engine
