// Ends SDL's wait for events once a file descriptor becomes readable (the stop signals' wake-up,
// StopSignals::WakeFd), so the window's loop can wait for input with no time-out and still see a
// signal at once. A thread of its own sleeps until then, pushes one event and ends; it goes with
// the object.
#pragma once

#include <thread>

namespace engine {

class SdlEventWake {
public:
    // SDL's events must be started.
    explicit SdlEventWake(int fd);
    ~SdlEventWake();
    SdlEventWake(const SdlEventWake&) = delete;
    SdlEventWake& operator=(const SdlEventWake&) = delete;

private:
    int stop[2] = {-1, -1};
    std::thread relay;
};

}  // namespace engine
