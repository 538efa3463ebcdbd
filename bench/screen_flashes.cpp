/*
 * Detects flashes by comparing each sampling of the X screen with the one before. watch() takes a
 * baseline through whitePixels(), then polls without pausing until its deadline and counts the
 * samples that turned white in between. Index i stands for the same screen pixel in both
 * samplings, which is what makes them comparable.
 */
#include "screen_flashes.h"

#include <algorithm>

namespace bench {

namespace {

constexpr int kRowsApart = 40;
constexpr int kStep = 2;           // every other pixel of a row
// The threshold is half of that, one row's share (120 / 2 = 60).
constexpr int kNewWhite = 60;      // a flash whitens 2 rows of at least 120 pixels: 120 samples

bool White(const uint8_t* pixel) { return pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200; }

} // namespace

int ScreenFlashes::whitePixels(std::vector<bool>& white)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_.c)).data;
    const int width = screen->width_in_pixels;
    std::vector<xcb_get_image_cookie_t> asked;
    // A screen 1080 high gives rows 20, 60, ... 1060, 27 in all. All are requested before any
    // reply is read, so they do not cost a round trip each.
    for (int y = kRowsApart / 2; y < screen->height_in_pixels; y += kRowsApart)
        asked.push_back(xcb_get_image(x_.c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, int16_t(y), uint16_t(width),
                                      1, ~0u));
    white.assign(asked.size() * std::size_t(width / kStep), false);
    int count = 0;
    std::size_t at = 0;
    for (const xcb_get_image_cookie_t& cookie : asked) {
        const Reply<xcb_get_image_reply_t> row(xcb_get_image_reply(x_.c, cookie, nullptr));
        const uint8_t* pixels = row ? xcb_get_image_data(row.get()) : nullptr;
        // Pixels are taken as 4 bytes each. A missing or short row counts as not white, yet `at`
        // still advances over it, so later rows keep their places.
        const bool whole = row && xcb_get_image_data_length(row.get()) >= width * 4;
        for (int x = 0; x + kStep <= width; x += kStep, ++at)
            if (whole && White(pixels + x * 4)) {
                white[at] = true;
                ++count;
            }
    }
    return count;
}

std::vector<Clock::time_point> ScreenFlashes::watch(Clock::time_point until)
{
    std::vector<Clock::time_point> flashes;
    std::vector<double> gaps;
    std::vector<bool> before, now;
    whitePixels(before);
    Clock::time_point last = Clock::now();
    while (last < until) {
        const Clock::time_point asked = Clock::now();
        whitePixels(now);
        const Clock::time_point answered = Clock::now();
        int whitened = 0;
        for (std::size_t i = 0; i < now.size() && i < before.size(); ++i)
            whitened += now[i] && !before[i];
        // Asked at 100 ms and answered at 104 ms gives 102 ms.
        const Clock::time_point seen = asked + (answered - asked) / 2;
        // The half second runs from the last flash kept, not from the last one seen.
        if (whitened >= kNewWhite && (flashes.empty() || seen - flashes.back() > std::chrono::milliseconds(500)))
            flashes.push_back(seen);
        gaps.push_back(std::chrono::duration<double, std::milli>(answered - last).count());
        last = answered;
        std::swap(before, now);
    }
    std::sort(gaps.begin(), gaps.end());
    // With an even number of gaps this takes the upper middle one, the third of four.
    pollMs_ = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    return flashes;
}

} // namespace bench
