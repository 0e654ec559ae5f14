// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the X server for the desktop benchmarks, so that nothing is timed by polling.
//   bench_xwatch dock [--timeout S] [--cpu FILE] [--stderr FILE] -- PROGRAM ARGS...
//       Starts the program and prints "PID MILLISECONDS WINDOW" once its tray icon's window (the
//       one with XEmbed info) is docked: reparented from the root into the tray and mapped there. Then waits for
//       the program to end and exits with its status; with --cpu, first writes to FILE the CPU
//       time the program used over its life, all its threads, user and system, in milliseconds.
//       With --stderr, the program's standard error goes to FILE.
//   bench_xwatch requests SECONDS WINDOW
//       Counts the requests the X client owning WINDOW sends over SECONDS (RECORD extension) and
//       prints "TOTAL" and then the most frequent request codes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <sys/resource.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // windows come and go while they are looked at
}

// Waits until the connection has something to read or the deadline passes.
bool waitReadable(Display *display, Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, static_cast<int>(left)) > 0;
}

// Whether the window has the property (the XEmbed client's info marks a tray icon's window).
bool hasProperty(Display *display, Window window, Atom property)
{
    int count = 0;
    Atom *atoms = XListProperties(display, window, &count);
    const bool found = atoms && std::find(atoms, atoms + count, property) != atoms + count;
    if (atoms)
        XFree(atoms);
    return found;
}

int dock(int argc, char **argv)
{
    int timeout = 60;
    const char *cpuFile = nullptr;
    const char *errorFile = nullptr;
    int first = 0;
    for (; first < argc; ++first) {
        if (!std::strcmp(argv[first], "--timeout") && first + 1 < argc)
            timeout = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--cpu") && first + 1 < argc)
            cpuFile = argv[++first];
        else if (!std::strcmp(argv[first], "--stderr") && first + 1 < argc)
            errorFile = argv[++first];
        else if (!std::strcmp(argv[first], "--")) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "bench_xwatch dock: no program given\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_xwatch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
    if (!XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False))) {
        std::fprintf(stderr, "bench_xwatch: no system tray on this display\n");
        return 2;
    }
    const Atom xembedInfo = XInternAtom(display, "_XEMBED_INFO", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        if (errorFile) {
            const int fd = open(errorFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(timeout);
    Window icon = 0;
    bool mapped = false;
    while (!mapped) {
        if (!XPending(display) && !waitReadable(display, deadline)) {
            std::fprintf(stderr, "bench_xwatch: no icon docked within %d s\n", timeout);
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        while (XPending(display) && !mapped) {
            XEvent event;
            XNextEvent(display, &event);
            // The tray takes the icon's window from the root into one of its own.
            if (event.type == ReparentNotify && event.xreparent.event == root && !icon
                && event.xreparent.parent != root && hasProperty(display, event.xreparent.window, xembedInfo)) {
                icon = event.xreparent.window;
                XSelectInput(display, icon, StructureNotifyMask);
                XWindowAttributes attributes;
                mapped = XGetWindowAttributes(display, icon, &attributes) && attributes.map_state != IsUnmapped;
            } else if (event.type == MapNotify && icon && event.xmap.window == icon) {
                mapped = true;
            }
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%d %.1f %lu\n", static_cast<int>(child), ms, icon);
    std::fflush(stdout);
    XCloseDisplay(display);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (cpuFile) {
        const auto inMs = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        if (FILE *out = std::fopen(cpuFile, "w")) {
            std::fprintf(out, "%.1f\n", inMs(usage.ru_utime) + inMs(usage.ru_stime));
            std::fclose(out);
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Counts
{
    long total = 0;
    std::map<int, long> byCode;
};

void recorded(XPointer closure, XRecordInterceptData *data)
{
    auto *counts = reinterpret_cast<Counts *>(closure);
    if (data->category == XRecordFromClient && data->data_len > 0) {
        ++counts->total;
        ++counts->byCode[data->data[0]];
    }
    XRecordFreeData(data);
}

int requests(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "bench_xwatch requests SECONDS WINDOW\n");
        return 2;
    }
    const double seconds = std::atof(argv[0]);
    const XRecordClientSpec client = std::strtoul(argv[1], nullptr, 0);
    Display *control = XOpenDisplay(nullptr);
    Display *data = XOpenDisplay(nullptr);
    if (!control || !data) {
        std::fprintf(stderr, "bench_xwatch: cannot open the display\n");
        return 2;
    }
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(control, &major, &minor)) {
        std::fprintf(stderr, "bench_xwatch: the X server has no RECORD extension\n");
        return 2;
    }
    XRecordRange *range = XRecordAllocRange();
    range->core_requests.first = 1;
    range->core_requests.last = 127;
    range->ext_requests.ext_major.first = 128;
    range->ext_requests.ext_major.last = 255;
    range->ext_requests.ext_minor.first = 0;
    range->ext_requests.ext_minor.last = 65535;
    XRecordClientSpec clients = client;
    const XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XSync(control, False);
    Counts counts;
    if (!context || !XRecordEnableContextAsync(data, context, recorded, reinterpret_cast<XPointer>(&counts))) {
        std::fprintf(stderr, "bench_xwatch: cannot record the client of window %s\n", argv[1]);
        return 2;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < deadline) {
        waitReadable(data, deadline);
        XRecordProcessReplies(data);
    }
    XRecordDisableContext(control, context);
    XSync(control, False);
    XRecordProcessReplies(data);
    XRecordFreeContext(control, context);
    XFree(range);
    std::printf("%ld\n", counts.total);
    std::vector<std::pair<long, int>> codes;
    for (const auto &[code, count] : counts.byCode)
        codes.emplace_back(count, code);
    std::sort(codes.rbegin(), codes.rend());
    for (size_t i = 0; i < codes.size() && i < 6; ++i)
        std::printf("%s%d:%ld", i ? " " : "codes ", codes[i].second, codes[i].first);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && !std::strcmp(argv[1], "dock"))
        return dock(argc - 2, argv + 2);
    if (argc >= 2 && !std::strcmp(argv[1], "requests"))
        return requests(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: bench_xwatch dock [--timeout S] -- PROGRAM ARGS... | requests SECONDS WINDOW\n");
    return 2;
}
