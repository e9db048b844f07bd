// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, `kill`, Ctrl+C, a closed terminal) as a
// request to quit, for as long as the object lives: the first one is noted for the run's loop,
// which then quits the ordinary way, saving as closing the window does. A second one while
// that is under way ends the process at once, as the signal would by default. One object at a
// time; the handlers that were there before come back when it goes.
#pragma once

#include <csignal>

namespace engine {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signals caught.
    static constexpr int COUNT = 3;

    bool Arrived() const;
    // Becomes readable when a signal arrives, for a loop that waits in poll().
    int WakeFd() const;

private:
    struct sigaction previous[COUNT];
};

}  // namespace engine
