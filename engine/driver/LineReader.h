// Lines from a file descriptor (a pipe, a terminal) read without ever blocking, for a loop that
// must go on drawing a window while it waits for the driver's next command. A last line without
// its line break still counts once the input has ended.
#pragma once

#include <optional>
#include <string>

namespace engine {

class LineReader {
public:
    // `fd` stays open and owned by the caller.
    explicit LineReader(int fd) : fd(fd) {}

    // The next whole line without its line break, or nothing when none has arrived yet.
    std::optional<std::string> Next();
    // The input has ended (or failed) and every line of it has been taken.
    bool Ended() const { return ended && buffer.empty(); }

private:
    std::optional<std::string> TakeLine();

    int fd;
    std::string buffer;
    bool ended = false;
};

}  // namespace engine
