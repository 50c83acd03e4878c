// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Time from exec to the first window being mapped, and the peak resident memory, of a
// program started under the current X display.
//
//   tockaloo-bench-startup PROGRAM
//
// Watches the root window for MapNotify (an X server without a window manager maps
// top-level windows straight on the root), lets the program settle for half a second after
// its window appears, ends it and prints "startup_ms=... peak_kib=...".

#include <xcb/xcb.h>

#include <poll.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct FreeDeleter
{
    void operator()(void *memory) const { std::free(memory); }
};

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    xcb_connection_t *connection = owner.get();
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execl(argv[1], argv[1], static_cast<char *>(nullptr));
        _exit(127);
    }

    // A program that never maps a window is given ten seconds.
    double mapped = -1;
    const int fd = xcb_get_file_descriptor(connection);
    while (mapped < 0 && nowMs() - started < 10000) {
        const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(
            xcb_poll_for_event(connection));
        if (event) {
            const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            if (isMap)
                mapped = nowMs();
            continue;
        }
        if (xcb_connection_has_error(connection))
            break;
        pollfd wait { fd, POLLIN, 0 };
        poll(&wait, 1, 100);
    }
    usleep(500 * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (mapped < 0) {
        std::fprintf(stderr, "%s mapped no window within ten seconds\n", argv[1]);
        return 1;
    }
    std::printf("startup_ms=%.1f peak_kib=%ld\n", mapped - started, usage.ru_maxrss);
    return 0;
}
