// What a listener hears through the desktop's sound server: a sound server of the test's own,
// its null sink recorded while a graph plays to it through the real sound output.
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "support/sound_server.h"

using namespace graph;
using graph_test::filterNamed;
using graph_test::media;
using graph_test::waitUntil;
using sound_test::Stretch;

namespace {

class Heard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.ok())
            GTEST_SKIP() << server.why().toStdString();
        // The measurement itself: gst-play-1.0 plays steps.wav through the same server, and the
        // recording hears each of its steps whole.
        auto recording = server.record();
        QProcess gstPlay;
        gstPlay.start("gst-play-1.0", {"-q", "--no-interactive", media("steps.wav")});
        ASSERT_TRUE(gstPlay.waitForFinished(15000));
        graph_test::pause(300);
        const auto heard = sound_test::stepsHeard(recording->stop());
        ASSERT_EQ(heard.size(), 1u) << "gst-play-1.0 was not heard";
        for (double step : heard[0])
            ASSERT_GE(step, 0.9) << "the recording does not hear gst-play-1.0's file whole";
    }
    // Plays on until the graph's position reads as its length, then a little longer.
    void playToTheEnd()
    {
        const double d = position.Duration();
        ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= d; }, int(d * 1000) + 3000))
            << "the position stands at " << position.CurrentPosition() << " of " << d;
        graph_test::pause(300);
    }

    sound_test::SoundServer server;
    IMediaControl control = FilgraphManager();
    IMediaPosition position = control;
};

// The first run of kind `kind` in `runs`, from `from` on; its index, or -1.
int runOf(const std::vector<Stretch>& runs, int kind, int from = 0, double atLeast = 0.06)
{
    for (int i = from; i < int(runs.size()); ++i)
        if (runs[i].kind == kind && runs[i].seconds >= atLeast)
            return i;
    return -1;
}

} // namespace

// Left ready for a while, as a playlist's first entry is until Play: the sound server counts the
// waiting stream's time as played, and the opening would be heard late, or not at all.
TEST_F(Heard, AGraphLeftReadyPlaysFromItsFirstSampleWhenRunAtLast)
{
    control.RenderFile(media("steps.wav"));
    auto recording = server.record();
    graph_test::pause(2500);
    QElapsedTimer sinceRun;
    sinceRun.start();
    const double ranAt = 2.5;
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 1.0; }, 4000));
    const double oneSecondIn = sinceRun.elapsed() / 1000.0;
    playToTheEnd();
    const std::vector<int16_t> samples = recording->stop();

    const auto steps = sound_test::stepsHeard(samples);
    ASSERT_EQ(steps.size(), 1u);
    for (double s : steps[0])
        EXPECT_GE(s, 0.9) << "a step of the file was not heard whole";
    EXPECT_LT(sound_test::firstHeard(samples) - ranAt, 0.25) << "the sound began late";
    EXPECT_NEAR(oneSecondIn, 1.0, 0.2) << "the position stood still after Run";
}

// Paused in the middle of the second step: what was heard of it is what the position said when
// the graph paused, and the rest of it follows at Run.
TEST_F(Heard, ThePositionReadIsWhatIsHeard)
{
    control.RenderFile(media("steps.wav"));
    auto recording = server.record();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 1.5; }, 4000));
    control.Pause();
    const double pausedAt = position.CurrentPosition();
    graph_test::pause(1000);
    control.Run();
    playToTheEnd();
    const std::vector<Stretch> runs = sound_test::runsOf(recording->stop());
    SCOPED_TRACE(sound_test::describe(runs) + ", paused at " + std::to_string(pausedAt));

    const int before = runOf(runs, 1);
    ASSERT_GE(before, 0) << "the second step was not heard";
    const int gap = runOf(runs, -1, before, 0.5);
    ASSERT_EQ(gap, before + 1) << "no silence followed the pause";
    const int after = runOf(runs, 1, gap);
    ASSERT_GE(after, 0);
    EXPECT_NEAR(runs[before].seconds, pausedAt - 1.0, 0.1);
    EXPECT_NEAR(runs[after].seconds, 2.0 - pausedAt, 0.1);
    EXPECT_NEAR(runs[gap].seconds, 1.0, 0.15);
}

// Switching between the two sound streams of a film while it plays, and back: the stream that
// gave the clock leaves the graph and a new clock is chosen; nothing stops or is skipped.
TEST_F(Heard, SwitchingSoundStreamsAndBackLosesNothing)
{
    control.RenderFile(media("two_audio.avi"));
    IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));
    IPinInfo first = splitter.FindPin(QStringLiteral("Stream 01"));
    IPinInfo second = splitter.FindPin(QStringLiteral("Stream 02"));
    IPinInfo firstDownstream = first.ConnectedTo(), secondDownstream = second.ConnectedTo();
    second.Disconnect();
    auto recording = server.record();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 0.6; }, 3000));
    first.Disconnect();
    second.Connect(secondDownstream);
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 1.2; }, 3000));
    second.Disconnect();
    first.Connect(firstDownstream);
    playToTheEnd();
    const std::vector<Stretch> runs = sound_test::runsOf(recording->stop(), {440, 880});
    SCOPED_TRACE(sound_test::describe(runs));

    std::vector<Stretch> heard;
    for (const Stretch& r : runs)
        if (r.seconds >= 0.06 && (r.kind >= 0 || !heard.empty()))
            heard.push_back(r);
    while (!heard.empty() && heard.back().kind < 0)
        heard.pop_back();
    ASSERT_EQ(heard.size(), 3u) << "expected 440, 880, 440 Hz without a gap";
    EXPECT_EQ(heard[0].kind, 0);
    EXPECT_EQ(heard[1].kind, 1);
    EXPECT_EQ(heard[2].kind, 0);
    EXPECT_GE(heard[0].seconds + heard[1].seconds + heard[2].seconds, 0.9 * 2.0);
}

// A separately stored sound file takes the place of the film's own sound while it plays: it is
// heard from the film's position on, in step, without a gap.
TEST_F(Heard, AnAssociatedFileTakesOverTheSoundWithoutAGap)
{
    control.RenderFile(media("two_audio.avi"));
    IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));
    IPinInfo first = splitter.FindPin(QStringLiteral("Stream 01"));
    splitter.FindPin(QStringLiteral("Stream 02")).Disconnect();
    auto recording = server.record();
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 0.6; }, 3000));
    first.Disconnect();
    control.RenderFile(media("tone.wav"));
    const double joinedAt = position.CurrentPosition();
    playToTheEnd();
    std::vector<Stretch> runs = sound_test::runsOf(recording->stop(), {440, 660});
    SCOPED_TRACE(sound_test::describe(runs));
    while (!runs.empty() && runs.front().kind < 0)
        runs.erase(runs.begin());
    while (!runs.empty() && runs.back().kind < 0)
        runs.pop_back();
    ASSERT_EQ(runs.size(), 2u) << "expected 440 Hz, then 660 Hz, without a gap";
    EXPECT_EQ(runs[0].kind, 0);
    EXPECT_EQ(runs[1].kind, 1);
    EXPECT_NEAR(runs[1].seconds, 2.0 - joinedAt, 0.15) << "the associated file is not heard from the film's position";
}

// An ADPCM wave file (1.8 s at 440 Hz, then 0.5 s at 880 Hz) is heard to its end: its length is
// the sound it holds, not the shorter one the wave parser works out.
class HeardAdpcm : public Heard, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeardAdpcm, IsHeardToItsEnd)
{
    control.RenderFile(media(QString::fromLatin1(GetParam())));
    auto recording = server.record();
    control.Run();
    playToTheEnd();
    const std::vector<Stretch> runs = sound_test::runsOf(recording->stop(), {440, 880});
    SCOPED_TRACE(sound_test::describe(runs));
    double low = 0, high = 0;
    for (const Stretch& r : runs) {
        if (r.kind == 0)
            low += r.seconds;
        if (r.kind == 1)
            high += r.seconds;
    }
    EXPECT_GE(low, 0.9 * 1.8);
    EXPECT_GE(high, 0.8 * 0.47) << "the end of the file was not heard";
}

INSTANTIATE_TEST_SUITE_P(Files, HeardAdpcm, ::testing::Values("ima.wav", "ima_fact.wav", "ms.wav", "ms_fact.wav"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });
