// Building graphs from the test media: the names callers read, the length and size of the media,
// and the files that must fail.
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/graph/capture.h"

using namespace graph;
using graph_test::failureNumber;
using graph_test::filterNamed;
using graph_test::filterNames;
using graph_test::media;
using graph_test::pinNames;

namespace {

// One row of the table of good files: the file and what a freshly built graph must report for it.
// The rows are compared exactly except for the duration, so a change to a filter or pin name, or
// to the order of the pins, fails here.
struct Medium {
    const char* file;
    const char* splitter;
    // Compared as a whole list, so order counts: the outputs come first, with the highest stream
    // number leading in an AVI file, and the input comes last.
    QStringList splitterPins;  // in the order Pins lists them
    int soundRenderers;        // filters whose name begins "Default Direct"
    bool video;
    // In seconds, matched to within 0.01.
    double duration;
};

// GoogleTest finds this by argument lookup and prints the file name in failure messages; without
// it a row would be shown as raw bytes.
void PrintTo(const Medium& m, std::ostream* out) { *out << m.file; }

class RenderMedium : public ::testing::TestWithParam<Medium> {};

// The match is case-sensitive, and a list without any match gives 0, which is what the row for
// video_only.avi expects.
int countPrefix(const QStringList& names, const QString& prefix)
{
    int n = 0;
    for (const QString& name : names)
        n += name.startsWith(prefix) ? 1 : 0;
    return n;
}

} // namespace

// Builds a new graph for each row and reads it through three views made from the same control: the
// filter list, the position and the video. The graph is never run, so length, size and names must
// all be known once RenderFile returns.
TEST_P(RenderMedium, NamesLengthAndSize)
{
    const Medium m = GetParam();
    IMediaControl control = FilgraphManager();
    control.RenderFile(media(m.file));

    const QStringList names = filterNames(control);
    // The source must also be the first filter listed, ahead of the splitter and the renderers.
    EXPECT_EQ(names.front(), media(m.file)) << "the source filter is named after its file";
    EXPECT_EQ(names.count(QString::fromLatin1(m.splitter)), 1) << names.join(", ").toStdString();
    EXPECT_EQ(countPrefix(names, QStringLiteral("Default Direct")), m.soundRenderers);
    EXPECT_EQ(names.count(QStringLiteral("Video Renderer")), m.video ? 1 : 0);
    EXPECT_EQ(pinNames(filterNamed(control, QString::fromLatin1(m.splitter))), m.splitterPins);

    IMediaPosition position = control;
    EXPECT_NEAR(position.Duration(), m.duration, 0.01);
    EXPECT_EQ(position.CurrentPosition(), 0.0);

    IBasicVideo video = control;
    if (m.video) {
        EXPECT_EQ(video.VideoWidth(), 160);
        EXPECT_EQ(video.VideoHeight(), 120);
    } else {
        // Without a video stream, reading the width is an error with its own number, not a width
        // of 0.
        EXPECT_EQ(failureNumber([&] { video.VideoWidth(); }), ErrNoVideo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TestMedia, RenderMedium,
    ::testing::Values(
        Medium{"two_audio.avi", "AVI Splitter", {"Stream 02", "Stream 01", "Stream 00", "Input"}, 2, true, 2.0},
        Medium{"two_mp3.avi", "AVI Splitter", {"Stream 02", "Stream 01", "Stream 00", "Input"}, 2, true, 2.088},
        Medium{"video_only.avi", "AVI Splitter", {"Stream 00", "Input"}, 0, true, 2.0},
        Medium{"program.mpg", "MPEG-I Stream Splitter", {"Audio", "Video", "Input"}, 1, true, 1.96},
        Medium{"tone.wav", "Wave Parser", {"Output", "Input"}, 1, false, 2.0},
        Medium{"tone.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        // A raw MP2 stream does not say how long it is: the length comes from its bit rate.
        Medium{"tone.mp2", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.002},
        // tone.mp3 behind tags: the tags are read through, the same sound is found inside.
        Medium{"id3v2.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        Medium{"id3v2_picture.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        Medium{"id3v1.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        Medium{"id3v1_v2.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        Medium{"ape.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124},
        Medium{"id3v2_wrong_size.mp3", "MPEG-I Stream Splitter", {"Audio", "Input"}, 1, false, 2.124}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so tone.mp3
        // becomes tone_mp3. Two files whose names differ only in a dot and an underscore would
        // collide.
        return QString::fromLatin1(info.param.file).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
    });

TEST(RenderFile, StreamsAreWiredSplitterToRenderer)
{
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("two_audio.avi"));
    IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));

    // Each output leads to its own renderer and back.
    IPinInfo first = splitter.FindPin(QStringLiteral("Stream 01")).ConnectedTo();
    IPinInfo second = splitter.FindPin(QStringLiteral("Stream 02")).ConnectedTo();
    // Both renderers call their pin "Input", so the pins are told apart by identity and not by
    // name.
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first.ConnectedTo() == splitter.FindPin(QStringLiteral("Stream 01")));
    EXPECT_EQ(first.Name(), QStringLiteral("Input"));

    // Differs from the real pin only in its small "s".
    EXPECT_EQ(failureNumber([&] { splitter.FindPin(QStringLiteral("stream 01")); }), ErrPinNotFound)
        << "pin names are exact";
}

TEST(RenderFile, MpegDecodersAreListedBetweenSplitterAndRenderers)
{
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("program.mpg"));
    // source, splitter, then decoder and renderer for each stream
    EXPECT_EQ(filterNames(control).size(), 6) << filterNames(control).join(", ").toStdString();
    // The pin after the splitter is named "Input" on a decoder just as on a renderer, so it is the
    // count of 1 + 1 + 2 × 2 = 6 filters above that shows the decoders are listed.
    IFilterInfo splitter = filterNamed(control, QStringLiteral("MPEG-I Stream Splitter"));
    IPinInfo decoderIn = splitter.FindPin(QStringLiteral("Audio")).ConnectedTo();
    EXPECT_EQ(decoderIn.Name(), QStringLiteral("Input"));
}

namespace {

// A file that must fail, and the error number RenderFile must fail with.
struct BadFile {
    const char* name;
    int32_t number;
};

void PrintTo(const BadFile& f, std::ostream* out) { *out << f.name; }

class RenderBadFile : public ::testing::TestWithParam<BadFile> {
protected:
    // The bad files beside the generated ones: a folder, a pipe that never gives data, an empty
    // file, an ID3 tag with nothing after it, or followed by text.
    static QString path(const char* name)
    {
        // Shared by all the rows: made on the first call and removed with its contents when the
        // process ends. Each row writes under its own name, so they don't disturb each other.
        static QTemporaryDir dir;
        const QString p = dir.filePath(QString::fromLatin1(name));
        // Writes the tag of id3v2.mp3, without its sound, to `p` and appends `rest`. The output
        // file is closed when the lambda returns, so the data is complete on disk before the path
        // is handed out.
        auto tagFollowedBy = [&](const QByteArray& rest) {
            QFile tagged(media("id3v2.mp3"));
            tagged.open(QIODevice::ReadOnly);
            const QByteArray head = tagged.read(10);
            // An ID3v2 header is 10 bytes and ends with the size of what follows it, 7 bits to a
            // byte with the top bit clear. Bytes 0, 0, 2, 1 give 2 << 7 | 1 = 257, so 267 bytes
            // are copied in all. Shifting by 8 would give 513 and take sound along with the tag.
            const int body = head[6] << 21 | head[7] << 14 | head[8] << 7 | head[9];
            QFile out(p);
            out.open(QIODevice::WriteOnly);
            out.write(head + tagged.read(body) + rest);
        };
        if (QString::fromLatin1(name) == QLatin1String("tag_only.mp3")) {
            tagFollowedBy({});
        } else if (QString::fromLatin1(name) == QLatin1String("tag_then_text.mp3")) {
            QFile text(media("not_media.avi"));
            text.open(QIODevice::ReadOnly);
            tagFollowedBy(text.readAll());
        } else if (QString::fromLatin1(name) == QLatin1String("folder.avi"))
            QDir().mkpath(p);
        else if (QString::fromLatin1(name) == QLatin1String("pipe.mp3"))
            mkfifo(QFile::encodeName(p).constData(), 0600);
        else if (QString::fromLatin1(name) == QLatin1String("empty.wav"))
            QFile(p).open(QIODevice::WriteOnly);
        else
            return media(QString::fromLatin1(name));
        // Reached only for names made here; any other name, including missing.avi, has already
        // been returned as a path among the test media.
        return p;
    }
};

} // namespace

TEST_P(RenderBadFile, FailsAtOnceAndLeavesTheGraphUsable)
{
    IMediaControl control = FilgraphManager();
    QElapsedTimer clock;
    clock.start();
    // The path is made inside the timed call, so preparing the file counts towards the limit
    // below. For the pipe that limit matters most: nothing ever writes to it, so a plain blocking
    // open or read would wait forever.
    EXPECT_EQ(failureNumber([&] { control.RenderFile(path(GetParam().name)); }), GetParam().number);
    EXPECT_LT(clock.elapsed(), 5000) << "a bad file must not hold the caller";
    // A failed call must take back whatever filters it had added, even the source.
    EXPECT_TRUE(filterNames(control).isEmpty());
    control.RenderFile(media("tone.wav"));
    // Source, parser and renderer: the same graph object builds normally after the failure, with
    // nothing left over from it.
    EXPECT_EQ(filterNames(control).size(), 3);
}

// Only the file that doesn't exist gives ErrFileNotFound; a folder or a pipe is found but can't be
// rendered.
INSTANTIATE_TEST_SUITE_P(BadFiles, RenderBadFile,
                         ::testing::Values(BadFile{"not_media.avi", ErrCannotRender},
                                           BadFile{"truncated.avi", ErrCannotRender},
                                           BadFile{"missing.avi", ErrFileNotFound},
                                           BadFile{"folder.avi", ErrCannotRender},
                                           BadFile{"pipe.mp3", ErrCannotRender},
                                           BadFile{"empty.wav", ErrCannotRender},
                                           BadFile{"tag_only.mp3", ErrCannotRender},
                                           BadFile{"tag_then_text.mp3", ErrCannotRender}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.name).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

TEST(RenderFile, ReleasingTheLastViewEndsThePipeline)
{
    // Counts are taken relative to this one, so pipelines alive elsewhere in the process don't
    // matter.
    const int before = livePipelines();
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("two_audio.avi"));
    IMediaPosition position = control;
    control.Run();
    IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));
    IPinInfo pin = splitter.FindPin(QStringLiteral("Stream 01"));
    EXPECT_EQ(livePipelines(), before + 1);

    // A new graph in place of the old one, as when the next medium is opened.
    control = FilgraphManager();
    // The new graph counts from its creation, before any file is rendered into it.
    EXPECT_EQ(livePipelines(), before + 2) << "the position view still holds the old graph";
    // Drops the last view of the old graph, which ends its pipeline although it was still running.
    position = control;
    EXPECT_EQ(livePipelines(), before + 1);

    // The filters and pins kept from the old graph do not keep it alive.
    EXPECT_FALSE(splitter);
    // A kept pin fails with an error of its own once its graph is gone.
    EXPECT_EQ(failureNumber([&] { pin.Disconnect(); }), ErrGraphReleased);
    control.reset();
    // Both views hold the new graph by now, so the count returns to its start only after the
    // second reset.
    position.reset();
    EXPECT_EQ(livePipelines(), before);
}

TEST(RenderFile, EmptyReferenceFails)
{
    // A control made without FilgraphManager refers to no graph, and calling it is a reported
    // error.
    IMediaControl none;
    EXPECT_EQ(failureNumber([&] { none.Run(); }), ErrNoGraph);
}

TEST(RenderFile, FailedSecondFileLeavesTheGraphPlaying)
{
    // Declared before the graph, so it is in place when the renderers are made and is destroyed
    // after the views are.
    CaptureRenderers capture;
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("two_audio.avi"));
    IMediaPosition position = control;
    control.Run();
    graph_test::waitUntil([&] { return position.CurrentPosition() > 0.3; }, 3000);
    const QStringList before = filterNames(control);
    // Two ways to fail: content that is not media at all, and an AVI file that is cut short.
    // Neither may add, remove or reorder filters in the playing graph.
    EXPECT_THROW(control.RenderFile(media("not_media.avi")), Error);
    EXPECT_THROW(control.RenderFile(media("truncated.avi")), Error);
    EXPECT_EQ(filterNames(control), before);
    const double at = position.CurrentPosition();
    // Measured from the position after both failures, so progress made before them can't satisfy
    // it: from 0.4 s, playback must pass 0.7 s.
    EXPECT_TRUE(graph_test::waitUntil([&] { return position.CurrentPosition() > at + 0.3; }, 3000))
        << "the graph went on playing";
}
