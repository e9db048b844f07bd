#include "engine/backend/StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

namespace {

constexpr int SIGNALS[StopSignals::COUNT] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t arrived = 0;
int wakeRead = -1;
int wakeWrite = -1;

void OnSignal(int number) {
    if (arrived != 0) {
        // Raised again once this handler returns, now with the default action.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    arrived = number;
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = saved;
}

}  // namespace

StopSignals::StopSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("StopSignals: cannot make a pipe");
    wakeRead = ends[0];
    wakeWrite = ends[1];
    arrived = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // One at a time: a second signal waits until the first has been noted.
    sigemptyset(&action.sa_mask);
    for (int number : SIGNALS)
        sigaddset(&action.sa_mask, number);
    // Interrupted writes of a save go on where they were.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < COUNT; ++i)
        ::sigaction(SIGNALS[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < COUNT; ++i)
        ::sigaction(SIGNALS[i], &previous[i], nullptr);
    ::close(wakeRead);
    ::close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

bool StopSignals::Arrived() const {
    return arrived != 0;
}

int StopSignals::WakeFd() const {
    return wakeRead;
}

}  // namespace engine
