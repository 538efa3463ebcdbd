// Position and state: seeking, Stop keeping the position, the end of the media.
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/graph/capture.h"

using namespace graph;
using graph_test::media;
using graph_test::waitUntil;

namespace {

using Position = graph_test::CapturedGraph;

} // namespace

TEST_F(Position, SeeksAreAccurateAndStopKeepsThePlace)
{
    control.RenderFile(media("two_audio.avi"));
    position.CurrentPosition(1.2);
    EXPECT_NEAR(position.CurrentPosition(), 1.2, 0.001);
    control.Stop();
    EXPECT_NEAR(position.CurrentPosition(), 1.2, 0.001);

    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() > 1.4; }, 3000));
    control.Pause();
    const double paused = position.CurrentPosition();
    EXPECT_LT(paused, 1.9);
    EXPECT_DOUBLE_EQ(position.CurrentPosition(), paused) << "a paused graph stays where it is";

    // Out of range positions go to the ends.
    position.CurrentPosition(-3);
    EXPECT_EQ(position.CurrentPosition(), 0.0);
}

namespace {

class EndOfMedia : public Position, public ::testing::WithParamInterface<const char*> {};

} // namespace

// Streams often end a little before or after their announced length; at the end the position
// reads as the length, so that a caller waiting for the length sees the end.
TEST_P(EndOfMedia, PositionReadsAsDuration)
{
    control.RenderFile(media(GetParam()));
    const double duration = position.Duration();
    position.CurrentPosition(duration - 0.3);
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() == duration; }, 3000))
        << "stopped at " << position.CurrentPosition() << " of " << duration;

    // Stopping and rewinding, then playing again, starts from the beginning.
    control.Stop();
    position.CurrentPosition(0);
    EXPECT_EQ(position.CurrentPosition(), 0.0);
    control.Run();
    EXPECT_TRUE(waitUntil([&] { return position.CurrentPosition() > 0.1; }, 3000));
    EXPECT_LT(position.CurrentPosition(), duration);
}

INSTANTIATE_TEST_SUITE_P(Media, EndOfMedia, ::testing::Values("tone.mp3", "program.mpg", "two_mp3.avi"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

// A VBR MP3 without an index has its length estimated from the frames read so far, and the
// estimate moves while it plays; the length first reported is the one a caller waits for, so the
// end of the stream must read as at least that.
TEST_F(Position, StreamWithAMovingLengthEstimateEndsAtTheLengthFirstReported)
{
    control.RenderFile(media("vbr_no_index.mp3"));
    const double first = position.Duration();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= first; }, 10000))
        << "stopped at " << position.CurrentPosition() << " of " << first;
    EXPECT_EQ(position.CurrentPosition(), position.Duration()) << "the position never passes the length";
}

namespace {

struct Made {
    const char* file;
    double seconds;  // the sound given to the encoder
};

void PrintTo(const Made& m, std::ostream* out) { *out << m.file; }

class TrueLength : public Position, public ::testing::WithParamInterface<Made> {
protected:
    // Seconds of sound captured so far.
    double heard() const
    {
        const auto all = capture.audio();
        return all.empty() || all.front()->rate() == 0
                   ? 0.0
                   : double(all.front()->samples().size()) / all.front()->rate();
    }
};

// Two MPEG audio frames (1152 samples at 44.1 kHz, 576 at 22.05 kHz), and what an encoder adds at
// both ends of the sound it was given.
constexpr double kTwoFrames = 0.053;
constexpr double kEncoderEnds = 0.15;

} // namespace

// A VBR MP3 without an index, or an ADPCM wave file, has its length counted before it plays, the
// same in the analysis as in the graph, whether GStreamer's estimate would grow or fall; CBR files
// keep theirs. The entry plays to that length and no further, from the start or after a seek.
TEST_P(TrueLength, DurationIsTheLengthOfTheSoundAndPlaybackReachesIt)
{
    const double made = GetParam().seconds;
    const double analysis = [&] {
        const IMediaControl graph = AnalysisGraph();
        graph.RenderFile(media(GetParam().file));
        return IMediaPosition(graph).Duration();
    }();
    control.RenderFile(media(GetParam().file));
    const double duration = position.Duration();
    EXPECT_NEAR(duration, analysis, 1e-6) << "the analysis reads the same length";
    EXPECT_NEAR(duration, made, kEncoderEnds);

    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() == duration; }, int(duration * 1000) + 5000))
        << "stopped at " << position.CurrentPosition() << " of " << duration;
    EXPECT_NEAR(heard(), duration, kTwoFrames) << "the whole sound was played, and the end came with it";
    EXPECT_EQ(position.Duration(), duration) << "the length did not move while it played";

    control.Stop();
    position.CurrentPosition(duration - 1);
    EXPECT_NEAR(position.CurrentPosition(), duration - 1, 0.001);
    capture.audio().front()->clear();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() == duration; }, 6000))
        << "stopped at " << position.CurrentPosition() << " of " << duration;
    EXPECT_NEAR(heard(), 1.0, kTwoFrames) << "the seek landed at its time in the sound";
}

INSTANTIATE_TEST_SUITE_P(Media, TrueLength,
                         ::testing::Values(Made{"vbr_no_index.mp3", 4.0}, Made{"vbr_growing.mp3", 3.0},
                                           Made{"id3v2_vbr_growing.mp3", 3.0}, Made{"tone.mp3", 2.0},
                                           Made{"tone.mp2", 2.0}, Made{"ima_fact.wav", 2.27},
                                           Made{"ima.wav", 2.27}, Made{"ms_fact.wav", 2.3}, Made{"ms.wav", 2.3}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.file)
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

TEST(PositionWithoutMedium, EmptyGraphIsAtZeroAndHasNoLength)
{
    IMediaControl control = FilgraphManager();
    IMediaPosition position = control;
    EXPECT_EQ(position.CurrentPosition(), 0.0);
    EXPECT_THROW(position.Duration(), Error);
    control.Run();  // nothing to run
    position.CurrentPosition(1);
    EXPECT_EQ(position.CurrentPosition(), 0.0);
}

// Without capture the graph plays through the machine's sound output, or through a silent one
// that keeps to the clock where the machine has none.
TEST(PositionWithoutCapture, PlaysAtThePaceOfTheClock)
{
    EXPECT_TRUE(QStringList({"pulsesink", "alsasink", "fakesink"}).contains(soundOutput()));
    IMediaControl control = FilgraphManager();
    control.RenderFile(media("two_audio.avi"));
    IMediaPosition position = control;
    QElapsedTimer clock;
    clock.start();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() == position.Duration(); }, 4000));
    EXPECT_GE(clock.elapsed(), 1800);
}
