// The analysis-only graph beside a playback graph of the same file: the same filters and pins,
// length, video size and failures, from worker threads, several at once.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <vector>

#include "support/graph_test_support.h"

using namespace graph;
using graph_test::failureNumber;
using graph_test::media;

namespace {

// What a caller can read of a graph built for one file.
struct Reading {
    // 0 when the file could be rendered; otherwise the other fields stay empty.
    int32_t failure = 0;                   // of RenderFile
    // Compared in order, so the same filters listed in another order count as a difference.
    std::vector<QStringList> filters;      // each filter's name, then its pins' names
    std::optional<double> duration;
    std::optional<std::pair<int, int>> size;

    // Compares every field, including ones added later; durations must match exactly.
    bool operator==(const Reading&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Reading. A missing
// duration prints as -1.
void PrintTo(const Reading& r, std::ostream* out)
{
    *out << "failure " << r.failure << ", filters:";
    for (const QStringList& f : r.filters)
        *out << " [" << f.join(", ").toStdString() << "]";
    *out << ", duration " << (r.duration ? *r.duration : -1.0);
    if (r.size)
        *out << ", size " << r.size->first << "x" << r.size->second;
}

Reading read(const IMediaControl& control, const QString& path)
{
    Reading r;
    r.failure = failureNumber([&] { control.RenderFile(path); });
    if (r.failure)
        return r;
    for (const IFilterInfo& f : control.FilterCollection()) {
        QStringList names{f.Name()};
        for (const IPinInfo& p : f.Pins())
            names += p.Name();
        r.filters.push_back(names);
    }
    const IMediaPosition position = control;
    // The failure number is dropped on purpose: a duration that cannot be read stays empty, which
    // differs from 0.
    failureNumber([&] { r.duration = position.Duration(); });
    const IBasicVideo video = control;
    // The assignment happens only after both reads succeed, so a failure never leaves half a size.
    failureNumber([&] { r.size = std::pair(video.VideoWidth(), video.VideoHeight()); });
    return r;
}

// The temporary graph lives until read() has returned and is released right after.
Reading analysed(const QString& path) { return read(AnalysisGraph(), path); }

// The files to compare: every kind of generated medium, and the files that no graph can build.
QStringList files(const QTemporaryDir& dir)
{
    QStringList out;
    for (const char* name : {"two_audio.avi", "two_mp3.avi", "video_only.avi", "program.mpg", "tone.wav",
                             "tone.mp3", "tone.mp2", "not_media.avi", "truncated.avi"})
        out += media(QString::fromLatin1(name));
    out += dir.filePath("missing.avi");
    // A folder with a media file's name exists but cannot be read as a file.
    QDir().mkpath(dir.filePath("folder.avi"));
    out += dir.filePath("folder.avi");
    // A pipe without a writer: a plain blocking open for reading would wait on it forever.
    mkfifo(QFile::encodeName(dir.filePath("pipe.mp3")).constData(), 0600);
    out += dir.filePath("pipe.mp3");
    // Opening for writing creates the file, and the temporary QFile closes it at once, leaving
    // zero bytes.
    QFile(dir.filePath("empty.wav")).open(QIODevice::WriteOnly);
    out += dir.filePath("empty.wav");
    return out;
}

} // namespace

TEST(AnalysisGraph, ReadsAsAPlaybackGraphOfTheSameFileFromAWorkerThread)
{
    CaptureRenderers capture;
    QTemporaryDir dir;
    for (const QString& path : files(dir)) {
        SCOPED_TRACE(path.toStdString());
        const Reading playback = read(FilgraphManager(), path);
        // The async policy forces a thread of its own; the default one may run the work on this
        // thread inside get().
        const Reading analysis = std::async(std::launch::async, [&] { return analysed(path); }).get();
        EXPECT_EQ(analysis, playback);
    }
}

TEST(AnalysisGraph, ManyAtOnceOnThreadsReadAsOneAlone)
{
    QTemporaryDir dir;
    // Made once, before the threads start, so that they only read the folder and the list.
    const QStringList all = files(dir);
    std::vector<Reading> alone;
    for (const QString& path : all)
        alone.push_back(analysed(path));

    // Taken after the single runs, so it is the baseline for the threads alone: 8 threads with 13
    // files each build 104 graphs.
    const int before = livePipelines();
    std::vector<std::future<std::vector<Reading>>> threads;
    for (int t = 0; t < 8; ++t)
        threads.push_back(std::async(std::launch::async, [&] {
            std::vector<Reading> readings;
            for (const QString& path : all)
                readings.push_back(analysed(path));
            return readings;
        }));
    // get() waits until its thread's work is done, so the graphs of all eight are gone before the
    // pipelines are counted again.
    for (auto& t : threads)
        EXPECT_EQ(t.get(), alone);
    EXPECT_EQ(livePipelines(), before) << "each analysis graph ends with its analysis";
}

TEST(AnalysisGraph, PlaysNothing)
{
    CaptureRenderers capture;
    IMediaControl control = AnalysisGraph();
    // The file is rendered but never run.
    control.RenderFile(media("two_audio.avi"));
    EXPECT_TRUE(capture.audio().empty() && capture.video().empty()) << "no renderer stands behind its names";
}
