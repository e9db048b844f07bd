// perf-first-frame [--verbose] [--timeout SECONDS] PROGRAM [ARGS...]: starts PROGRAM on the X
// display in $DISPLAY, waits for its first top-level window to be mapped and then drawn into,
// prints "first-frame-ms F mapped-ms M" (milliseconds from the launch), and ends the program.
// Exits with 1 when no frame arrives within the time-out (10 s by default) or the program dies.
//
// The window is watched through the Damage extension from the moment it is created, so no
// drawing can slip past between its mapping and the watch. A window whose background the server
// paints on mapping would report that painting as damage too; the damage that arrives while the
// MapNotify is being handled is therefore not taken as a frame (see SERVER_PAINT_MS).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The server paints a window's background in the same request that maps it, so its damage
// reaches us within a fraction of a millisecond of the MapNotify; a program cannot draw its
// first frame that fast after seeing its window mapped.
constexpr double SERVER_PAINT_MS = 0.5;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window may go before its watch is set up, and a program's input-only windows take no
// watch; neither is a reason to stop measuring.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: perf-first-frame [--verbose] [--timeout SECONDS] PROGRAM [ARGS...]\n");
    return 2;
}

// Asks the program to end, and makes sure it does.
void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// What the watch has seen of the program's first top-level window.
struct Watch {
    Display* display = nullptr;
    int damageEvent = 0;
    bool verbose = false;
    Clock::time_point start;
    std::optional<Window> mapped;
    double mappedMs = 0;
    std::optional<double> frameMs;
};

// Takes one event: a new top-level window is watched for damage, the first one mapped is the
// program's, and its damage once the server's own painting is past is the first frame.
void Take(Watch& watch, const XEvent& event) {
    Display* const display = watch.display;
    const Window root = DefaultRootWindow(display);
    const double now = MillisecondsSince(watch.start);
    XWindowAttributes attributes;
    if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
        !event.xcreatewindow.override_redirect &&
        XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) != 0 &&
        attributes.c_class == InputOutput) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        if (watch.verbose)
            std::fprintf(stderr, "%8.2f ms  created 0x%lx\n", now, event.xcreatewindow.window);
    } else if (event.type == MapNotify && event.xmap.event == root &&
               !event.xmap.override_redirect && !watch.mapped) {
        watch.mapped = event.xmap.window;
        watch.mappedMs = now;
        if (watch.verbose)
            std::fprintf(stderr, "%8.2f ms  mapped 0x%lx\n", now, event.xmap.window);
    } else if (event.type == watch.damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Take the damage as seen, so the next drawing reports again.
        XDamageSubtract(display, damage.damage, None, None);
        const bool ours = watch.mapped && damage.drawable == *watch.mapped;
        if (watch.verbose)
            std::fprintf(stderr, "%8.2f ms  damage 0x%lx %dx%d%s\n", now, damage.drawable,
                         damage.area.width, damage.area.height, ours ? "" : " (not mapped)");
        if (ours && now - watch.mappedMs > SERVER_PAINT_MS)
            watch.frameMs = now;
    }
}

// Waits for the first frame of the program `pid`; false when the program ended first.
bool WaitForFirstFrame(Watch& watch, pid_t pid, double timeoutSeconds) {
    const int fd = ConnectionNumber(watch.display);
    while (!watch.frameMs) {
        if (MillisecondsSince(watch.start) > timeoutSeconds * 1000) {
            std::fprintf(stderr, "perf-first-frame: no frame within %.1f s\n", timeoutSeconds);
            return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "perf-first-frame: the program ended before its first frame\n");
            return false;
        }
        if (XPending(watch.display) == 0) {
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(watch.display, &event);
        Take(watch, event);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Watch watch;
    double timeoutSeconds = 10;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "--verbose") == 0) {
            watch.verbose = true;
        } else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
            timeoutSeconds = std::atof(argv[++first]);
        } else {
            return Usage();
        }
    }
    if (first >= argc || timeoutSeconds <= 0)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "perf-first-frame: cannot open the display \"%s\"\n",
                     std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "");
        return 1;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(display, &watch.damageEvent, &damageError)) {
        std::fprintf(stderr, "perf-first-frame: the display has no Damage extension\n");
        return 1;
    }
    watch.display = display;
    XSetErrorHandler(IgnoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    watch.start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("perf-first-frame: fork");
        return 1;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("perf-first-frame: exec");
        _exit(127);
    }

    if (!WaitForFirstFrame(watch, pid, timeoutSeconds)) {
        XCloseDisplay(display);
        return 1;
    }
    EndProgram(pid);
    XCloseDisplay(display);
    if (!watch.frameMs)
        return 1;
    std::printf("first-frame-ms %.2f mapped-ms %.2f\n", *watch.frameMs, watch.mappedMs);
    return 0;
}
