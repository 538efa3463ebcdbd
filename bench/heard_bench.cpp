// What a listener hears of the real program beside gst-play-1.0: a sound server of the
// benchmark's own (a null sink kept answering at once, as a sound card does), its monitor
// recorded while the program plays an M3U of three copies of steps.wav (--play), then while
// gst-play-1.0 plays the same three files in a row, in interleaved pairs. Run under Xvfb by
// bench/compare.sh.
//
//   bench_heard PROGRAM_FOLDER MEDIA_FOLDER PAIRS
// prints each pair, then
//   heard / in the files: median OURS / REFERENCE
//   longer silence between entries: median OURS ms / REFERENCE ms
// (of the two silences of a playing, between entries 1 and 2 and between 2 and 3, the longer).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

#include "bench_support.h"
#include "program_runs.h"
#include "support/sound_server.h"

namespace {

constexpr int kEntries = 3;
constexpr double kInTheFiles = kEntries * 3.0;  // seconds of tone steps in the three files

struct Heard {
    double fraction;               // of the sound in the files
    std::vector<double> silences;  // between entries 1 and 2, 2 and 3, seconds
    // The longer silence between two entries; -1 when no two entries were heard.
    double longest() const { return silences.empty() ? -1 : *std::max_element(silences.begin(), silences.end()); }
};

// "510 + 9 ms"
std::string Silences(const Heard& heard)
{
    std::string text;
    for (double s : heard.silences)
        text += (text.empty() ? "" : " + ") + std::to_string(int(std::lround(s * 1000)));
    return text.empty() ? "none" : text + " ms";
}

Heard Heard_In(const std::vector<int16_t>& samples)
{
    double heard = 0;
    for (const auto& playing : sound_test::stepsHeard(samples))
        for (double step : playing)
            heard += step;
    return {heard / kInTheFiles, sound_test::silencesBetweenPlayings(samples)};
}

template <class Play>
Heard Listen(const sound_test::SoundServer& server, Play play)
{
    auto recording = server.record();
    play();
    QThread::msleep(300);
    return Heard_In(recording->stop());
}

} // namespace

int main(int argc, char* argv[])
{
    bench::PlayingBench bench(argc, argv);
    if (bench.failure)
        return bench.failure;
    const sound_test::SoundServer& server = *bench.server;  // recorded around each playing
    QTemporaryDir dir;
    QStringList files;
    for (const char* name : {"a", "b", "c"}) {
        files << dir.filePath(QStringLiteral("%1.wav").arg(name));
        if (!QFile::copy(bench.media + "/steps.wav", files.back())) {
            std::fprintf(stderr, "no %s/steps.wav (make it with tools/make-media)\n", qPrintable(bench.media));
            return 1;
        }
    }
    const QString playlist = dir.filePath("steps.m3u");
    bench::writeM3u(playlist, files, 3);

    std::vector<double> oursHeard, refHeard, oursSilence, refSilence;
    for (int i = 0; i < bench.pairs; ++i) {
        const Heard ours = Listen(server, [&] {
            const auto playing = bench::playProgram(bench.program, playlist);
            // The playlist is read and its three entries play to their end.
            QThread::msleep(int(kInTheFiles * 1000) + 3000);
        });
        const Heard ref = Listen(server, [&] {
            bench::runToTheEnd("gst-play-1.0", QStringList{"-q", "--no-interactive"} + files, 30000);
        });
        std::printf("pair %d: heard %.3f / %.3f, silences between entries %s / %s\n", i + 1, ours.fraction,
                    ref.fraction, Silences(ours).c_str(), Silences(ref).c_str());
        std::fflush(stdout);
        oursHeard.push_back(ours.fraction);
        refHeard.push_back(ref.fraction);
        if (ours.longest() >= 0)
            oursSilence.push_back(ours.longest() * 1000);
        if (ref.longest() >= 0)
            refSilence.push_back(ref.longest() * 1000);
    }
    std::printf("heard / in the files: median %.3f / %.3f\n", bench::median(oursHeard), bench::median(refHeard));
    std::printf("longer silence between entries: median %.0f ms / %.0f ms\n", bench::median(oursSilence), bench::median(refSilence));
    return 0;
}
