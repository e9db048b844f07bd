/*
 * A relay thread polls the caller's descriptor and a private pipe: the first yields one SDL event,
 * the second lets the destructor end the wait.
 */
#include "engine/backend/sdl/SdlEventWake.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace engine {

SdlEventWake::SdlEventWake(int fd) {
    if (::pipe2(stop, O_CLOEXEC) != 0)
        throw std::runtime_error("SdlEventWake: cannot make a pipe");
    const Uint32 type = SDL_RegisterEvents(1);
    relay = std::thread([fd, type, end = stop[0]] {
        pollfd waits[] = {{fd, POLLIN, 0}, {end, POLLIN, 0}};
        while (::poll(waits, 2, -1) < 0 && errno == EINTR) {
        }
        // With both descriptors ready the event is still pushed; -1 means SDL had no event type
        // left.
        if ((waits[0].revents & POLLIN) == 0 || type == static_cast<Uint32>(-1))
            return;
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    });
}

SdlEventWake::~SdlEventWake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop[1], &byte, 1);
    // Joined before the closes, as the thread may still be polling the pipe.
    relay.join();
    ::close(stop[0]);
    ::close(stop[1]);
}

}  // namespace engine
