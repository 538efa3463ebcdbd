// How far the sound stands from the picture: flash_beep.avi (black, a white flash each second,
// a 1000 Hz beep from the same timestamps) played by the real program (--play, the video drawn
// by the X image sink into the video window) and by gst-launch-1.0 playbin (ximagesink,
// pulsesink), in interleaved pairs, on the benchmark's display and a sound server of its own.
// Each flash is seen on the screen, each beep in the recording of the null sink's monitor, both
// on the monotonic clock; the beep's time less the flash's is the offset (positive: the sound is
// late). The recording's time still holds the monitor's latency, the same for both players:
// playbin's offset shows it, and the difference of the two is the program's own.
//
//   bench_av_sync PROGRAM_FOLDER MEDIA_FOLDER PAIRS
// prints each pair, then
//   picture to sound: median OURS ms / REFERENCE ms
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "bench_support.h"
#include "program_runs.h"
#include "screen_flashes.h"
#include "support/sound_server.h"
#include "timed_recording.h"

namespace {

using bench::Clock;

constexpr int kSeconds = 6;  // flash_beep.avi: a flash and a beep at 0, 1, ... 5 s

// Where each beep begins in the recording: the first loud sample after 0.3 s of quiet.
std::vector<std::size_t> Beeps(const std::vector<int16_t>& samples)
{
    const std::size_t quietBefore = sound_test::kRate * 3 / 10;
    std::vector<std::size_t> beeps;
    std::size_t quiet = quietBefore;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(int(samples[i])) < 4000) {
            ++quiet;
            continue;
        }
        if (quiet >= quietBefore)
            beeps.push_back(i);
        quiet = 0;
    }
    return beeps;
}

struct Run {
    double offsetMs;  // the median over the flashes after the first
    int matched;      // flashes with their beep
    double pollMs;
};

// Plays the file with `start` (the player runs while what it returns lives) and measures.
std::optional<Run> Measure(bench::ScreenFlashes& screen, const std::function<std::unique_ptr<bench::Playing>()>& start)
{
    bench::TimedRecording recording;
    if (!recording.ok()) {
        std::fprintf(stderr, "the monitor gave no samples\n");
        return std::nullopt;
    }
    std::vector<Clock::time_point> flashes;
    {
        const auto player = start();
        flashes = screen.watch(Clock::now() + std::chrono::seconds(kSeconds + 4));
    }
    recording.stop();
    const std::vector<std::size_t> beeps = Beeps(recording.samples());
    // The first flash and beep are the start of playback, not its course: left out.
    std::vector<double> offsets;
    for (std::size_t b = 1; b < beeps.size(); ++b) {
        // The flash nearest to the beep, if one came within half a flash's period of it.
        std::optional<double> nearest;
        for (const Clock::time_point seen : flashes) {
            const double ms = std::chrono::duration<double, std::milli>(recording.timeOf(beeps[b]) - seen).count();
            if (std::abs(ms) < 450 && (!nearest || std::abs(ms) < std::abs(*nearest)))
                nearest = ms;
        }
        if (nearest)
            offsets.push_back(*nearest);
    }
    if (offsets.empty()) {
        std::fprintf(stderr, "no flash with its beep: %zu flashes seen, %zu beeps heard\n", flashes.size(),
                     beeps.size());
        return std::nullopt;
    }
    return Run{bench::median(offsets), int(offsets.size()), screen.pollMs()};
}

} // namespace

int main(int argc, char* argv[])
{
    bench::PlayingBench bench(argc, argv);
    if (bench.failure)
        return bench.failure;
    bench::ScreenFlashes screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const QString file = bench.media + "/flash_beep.avi";
    if (!QFileInfo::exists(file)) {
        std::fprintf(stderr, "no %s (make it with tools/make-media)\n", qPrintable(file));
        return 1;
    }
    QTemporaryDir dir;
    const QString playlist = dir.filePath("flash_beep.m3u");
    bench::writeM3u(playlist, {file}, kSeconds);
    const QString uri = QUrl::fromLocalFile(file).toString();

    std::vector<double> ours, ref;
    for (int i = 0; i < bench.pairs; ++i) {
        const auto a = Measure(screen, [&] { return bench::playProgram(bench.program, playlist); });
        const auto b = Measure(screen, [&] {
            return std::make_unique<bench::Playing>(
                "gst-launch-1.0",
                QStringList{"-q", "playbin", "uri=" + uri, "video-sink=ximagesink", "audio-sink=pulsesink"});
        });
        if (!a || !b)
            return 1;
        std::printf("pair %d: picture to sound %+.1f ms (%d flashes) / %+.1f ms (%d flashes), screen polled every "
                    "%.2f ms\n",
                    i + 1, a->offsetMs, a->matched, b->offsetMs, b->matched, a->pollMs);
        std::fflush(stdout);
        ours.push_back(a->offsetMs);
        ref.push_back(b->offsetMs);
    }
    std::printf("picture to sound: median %.1f ms / %.1f ms\n", bench::median(ours), bench::median(ref));
    return 0;
}
