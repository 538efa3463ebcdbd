// The time from starting a program to the X server mapping its first window of a given size,
// seen as the server's map notification (no polling), then the program is ended.
//   bench_until_mapped WIDTHxHEIGHT COMMAND [ARGUMENT...]    prints the milliseconds
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "xcb_connection.h"

extern char** environ;

namespace {

using bench::Connection;
using bench::Reply;

bool Has_Size(xcb_connection_t* c, xcb_window_t window, int width, int height)
{
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return g && g->width == width && g->height == height;
}

} // namespace

int main(int argc, char* argv[])
{
    int width = 0, height = 0;
    if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bench_until_mapped WIDTHxHEIGHT COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const Connection x;
    if (!x.c) {
        std::fprintf(stderr, "bench_until_mapped: no X display\n");
        return 1;
    }
    // Top-level windows are the root's children: their mapping is reported on the root.
    const xcb_window_t root = x.root();
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr)); // the mask is in force

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "bench_until_mapped: cannot start %s\n", argv[2]);
        return 1;
    }
    int status = 1;
    pollfd fd{xcb_get_file_descriptor(x.c), POLLIN, 0};
    while (status != 0) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(x.c)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (Has_Size(x.c, map->window, width, height)) {
                const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
                std::printf("%.1f\n", ms.count());
                status = 0;
                break;
            }
        }
        if (status == 0 || xcb_connection_has_error(x.c))
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_until_mapped: %s ended before showing its window\n", argv[2]);
            return 1;
        }
        poll(&fd, 1, 50);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return status;
}
