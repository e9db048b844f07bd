/*
 * Raises real signals in the test process and checks that StopSignals notes them, makes its
 * descriptor readable and restores the earlier handlers when destroyed. The case that ends a
 * process runs in a forked child, which reports through a pipe and its exit status.
 */
#include "engine/backend/StopSignals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // The timeout of 0 makes poll answer at once, so an unsignalled descriptor gives false instead
    // of blocking.
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

TEST(StopSignals, EachSignalIsNotedAndWakesAWaitingLoop) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        StopSignals signals;
        EXPECT_FALSE(signals.Arrived());
        EXPECT_FALSE(Readable(signals.WakeFd()));
        // The handler has run by the time raise returns, so the checks below need no waiting.
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_TRUE(signals.Arrived());
        EXPECT_TRUE(Readable(signals.WakeFd()));
    }
}

TEST(StopSignals, TheHandlersBeforeComeBackWhenItGoes) {
    struct sigaction before {};
    ::sigaction(SIGHUP, nullptr, &before);
    { StopSignals signals; }
    struct sigaction after {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// In a child, since the second signal ends the process.
TEST(StopSignals, ASecondSignalEndsTheProcessAtOnce) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        StopSignals signals;
        std::raise(SIGTERM);
        const char noted = signals.Arrived() ? 'y' : 'n';
        [[maybe_unused]] ssize_t written = ::write(ends[1], &noted, 1);
        std::raise(SIGINT);
        ::_exit(0);
    }
    ::close(ends[1]);
    char noted = 0;
    // With the parent's write end closed, a child that dies early gives end of file here, not a
    // hang.
    EXPECT_EQ(::read(ends[0], &noted, 1), 1);
    ::close(ends[0]);
    EXPECT_EQ(noted, 'y') << "the first signal is only noted";
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

}  // namespace
}  // namespace engine
