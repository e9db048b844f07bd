/*
 * Spawns a program with its standard input on a socket, its standard output on a pipe and its
 * standard error in a log file, then talks to it line by line. Command sends a line with Send and
 * parses what ReadLine returns; bytes read past a newline stay in pending for the next call. Kill
 * only signals, while Wait collects the child and records its end in ended, after which neither
 * touches the pid again.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what, int error) {
    throw std::runtime_error("GameProcess: " + what + ": " + std::strerror(error));
}

}  // namespace

// An environment variable of this name, read at run time, wins over the path compiled in as the
// macro.
std::filesystem::path GameProcess::Executable() {
    if (const char* path = std::getenv("PALOMIR_EXECUTABLE"))
        return path;
    return PALOMIR_EXECUTABLE;
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::filesystem::path& logFile) {
    // The game's input is a socket rather than a pipe so that a write after the game has died
    // fails with EPIPE instead of raising SIGPIPE in the test.
    int inputPair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputPair) != 0)
        Fail("socketpair", errno);
    int outputPipe[2];
    if (::pipe2(outputPipe, O_CLOEXEC) != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(inputPair[0]);
        ::close(inputPair[1]);
        Fail("pipe", error);
    }
    input = inputPair[0];
    output = outputPipe[0];

    const std::string program = Executable().string();
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argvPointers;
    // Pointers are taken only once argv is complete, since a growing vector would move its
    // strings.
    for (std::string& arg : argv)
        argvPointers.push_back(arg.data());
    argvPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack close-on-exec, so the game keeps them while the original
    // descriptors vanish at exec.
    posix_spawn_file_actions_adddup2(&actions, inputPair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns its error number instead of setting errno.
    int error =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), environ);
    // The parent must drop the child's ends: with outputPipe[1] still open here, ReadLine would
    // never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(inputPair[1]);
    ::close(outputPipe[1]);
    // A throwing constructor gets no destructor call, so both ends are closed here.
    if (error != 0) {
        pid = -1;
        ::close(input);
        ::close(output);
        Fail("cannot start " + program, error);
    }
}

GameProcess::~GameProcess() {
    if (pid > 0 && !ended) {
        Kill();
        Wait(std::chrono::seconds(30));
    }
    ::close(input);
    ::close(output);
}

bool GameProcess::Send(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::size_t done = 0;
    while (done < text.size()) {
        // send may take only part of the text, so the loop continues from done.
        ssize_t n = ::send(input, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> GameProcess::ReadLine(std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // Buffered lines go first: after a chunk "a\nb\nc", two calls return "a" and "b" without
        // reading, and "c" waits for its newline.
        if (auto end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        // The cast truncates towards zero, so a timeout of 0 normally still gives one poll that
        // takes output already there.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0)
            return std::nullopt;
        pollfd p{output, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char chunk[4096];
        ssize_t n = ::read(output, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        pending.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<nlohmann::json> GameProcess::Command(std::string_view line,
                                                   std::chrono::milliseconds timeout) {
    if (!Send(line))
        return std::nullopt;
    // Answers are matched to commands by order alone; one that arrives after the timeout is
    // returned by the next read.
    std::optional<std::string> answer = ReadLine(timeout);
    if (!answer)
        return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(*answer, nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

void GameProcess::Kill() {
    if (pid > 0 && !ended)
        ::kill(pid, SIGKILL);
}

std::optional<GameProcess::Exit> GameProcess::Wait(std::chrono::milliseconds timeout) {
    // A collected pid may be reused by the system, so later calls return the stored result.
    if (ended || pid <= 0)
        return ended;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            Exit exit;
            exit.signalled = WIFSIGNALED(status);
            exit.code = exit.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
            ended = exit;
            return ended;
        }
        // Checked after waitpid, so even a timeout of 0 looks once.
        if ((done < 0 && errno != EINTR) || Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace testing_support
