#pragma once
// Flashes on the screen, wherever a window shows them: a white picture of at least 120 x 80
// pixels where the screen was dark a moment before. The screen is read in thin rows across its
// whole width, 40 pixels apart, so that a poll takes a fraction of a millisecond.
#include <vector>

#include "timed_recording.h"
#include "xcb_connection.h"

namespace bench {

class ScreenFlashes {
public:
    bool ok() const { return x_.c != nullptr; }
    // Polls the screen until `until`; the moments flashes began, at least half a second apart.
    // A moment is the middle of the poll that first saw the flash.
    std::vector<Clock::time_point> watch(Clock::time_point until);
    // The median time between two polls of the last watch, milliseconds.
    double pollMs() const { return pollMs_; }

private:
    // How many of the sampled pixels are white, each marked in `white`.
    int whitePixels(std::vector<bool>& white);

    Connection x_;
    double pollMs_ = 0;
};

} // namespace bench
