#pragma once
// A connection to the X display of the benchmarks (DISPLAY), and xcb's replies freed with it.
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace bench {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// A loaded server may refuse the connection for a moment, so it is tried for up to a second.
struct Connection {
    xcb_connection_t* c = nullptr;
    Connection()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            c = xcb_connect(nullptr, nullptr);
            if (!xcb_connection_has_error(c))
                return;
            xcb_disconnect(c);
            c = nullptr;
            poll(nullptr, 0, 50);
        }
    }
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
};

} // namespace bench
