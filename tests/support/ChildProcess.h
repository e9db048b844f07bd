// Runs a test body in a forked child, for faults the test process must not take on itself: a
// private mount (a small or read-only file system), another user, a file-size limit. The body
// returns "" when all went well, otherwise what went wrong; that text comes back through a pipe.
// A child that dies or cannot be made is reported as a failure text too.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace testing_support {

class ChildProcess {
public:
    static std::string Run(const std::function<std::string()>& body) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return "cannot make a pipe";
        pid_t pid = ::fork();
        if (pid < 0)
            return "cannot fork";
        if (pid == 0) {
            ::close(pipeEnds[0]);
            std::string result = body();
            for (std::size_t done = 0; done < result.size();) {
                ssize_t n = ::write(pipeEnds[1], result.data() + done, result.size() - done);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            // No exit handlers: they belong to the test process, not to this copy of it.
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        std::string result;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0)
                result.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        }
        ::close(pipeEnds[0]);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            result += "the child did not end normally (status " + std::to_string(status) + ")";
        return result;
    }
};

}  // namespace testing_support
