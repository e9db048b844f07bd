/*
 * Polls with a zero timeout and reads at most one chunk per call, and only when the buffer holds
 * no whole line, so Next returns at once and a partial line waits there for its rest.
 */
#include "engine/driver/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::optional<std::string> LineReader::TakeLine() {
    const auto end = buffer.find('\n');
    if (end == std::string::npos) {
        if (!ended || buffer.empty())
            return std::nullopt;
        std::string last = std::move(buffer);
        buffer.clear();
        return last;
    }
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return line;
}

std::optional<std::string> LineReader::Next() {
    if (auto line = TakeLine())
        return line;
    if (ended)
        return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0)
        return std::nullopt;
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
        buffer.append(chunk, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // Zero bytes mark the end of the input, as does a real error; EINTR and EAGAIN only mean
        // trying again later.
        ended = true;
    }
    return TakeLine();
}

}  // namespace engine
