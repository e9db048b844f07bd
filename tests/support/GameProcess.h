// The built game (`palomir`) run as a child process, steered through its driver: lines to its
// standard input, one answer line at a time from its standard output, its log (standard error)
// into a file. The destructor kills a child that is still running and waits for it, so a failed
// test leaves no process behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

class GameProcess {
public:
    // How the child ended.
    struct Exit {
        bool signalled = false;
        // The exit status, or the signal's number when signalled.
        int code = 0;
    };

    // The game the tests were built with.
    static std::filesystem::path Executable();

    // Starts the game with `args` (the program's name is added). Throws std::runtime_error when
    // it cannot be started.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& logFile);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    pid_t Pid() const { return pid; }

    // Sends one line; false when the child no longer reads (it has ended).
    bool Send(std::string_view line);
    // The next answer line, or nothing when none came within `timeout` or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Sends a command and reads its answer; nothing on a timeout, a closed pipe or an answer that
    // is not JSON.
    std::optional<nlohmann::json> Command(std::string_view line, std::chrono::milliseconds timeout);

    // SIGKILL; the child is then collected by Wait.
    void Kill();
    // Waits for the child to end, for at most `timeout`; nothing if it is still running then.
    std::optional<Exit> Wait(std::chrono::milliseconds timeout);

private:
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::string pending;
    std::optional<Exit> ended;
};

}  // namespace testing_support
