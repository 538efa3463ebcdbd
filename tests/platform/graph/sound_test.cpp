// The sound that reaches the renderers: which stream is heard after the splitter's outputs are
// disconnected and connected, an associated file rendered into a running graph, and the volume.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/graph/capture.h"

using namespace graph;
using graph_test::filterNamed;
using graph_test::filterNames;
using graph_test::frequency;
using graph_test::level;
using graph_test::media;
using graph_test::waitUntil;

namespace {

class Sound : public graph_test::CapturedGraph {
protected:
    std::shared_ptr<AudioCapture> renderer(size_t i) const
    {
        const auto all = capture.audio();
        return i < all.size() ? all[i] : nullptr;
    }
    void clearAll() const
    {
        for (const auto& a : capture.audio())
            a->clear();
    }
    // Plays on until `ms` of sound have reached renderer `i` (or 3 s have passed).
    std::vector<float> listen(size_t i, int ms) const
    {
        auto r = renderer(i);
        waitUntil([&] { return r->rate() > 0 && int(r->samples().size()) >= r->rate() * ms / 1000; }, 3000);
        return r->samples();
    }
    // Disconnects both sound outputs of two_audio.avi, as the player does when it opens the file,
    // and returns the pins they were connected to.
    std::vector<IPinInfo> disconnectSound() const
    {
        IFilterInfo splitter = filterNamed(control, QStringLiteral("AVI Splitter"));
        std::vector<IPinInfo> downstream(3);
        for (const auto& pin : splitter.Pins()) {
            if (pin.Name() == QLatin1String("Stream 00"))
                break;
            downstream[pin.Name().mid(7).toInt()] = pin.ConnectedTo();
        }
        control.Stop();
        splitter.FindPin(QStringLiteral("Stream 02")).Disconnect();
        control.Stop();
        splitter.FindPin(QStringLiteral("Stream 01")).Disconnect();
        return downstream;
    }
    IPinInfo splitterPin(const char* name) const
    {
        return filterNamed(control, QStringLiteral("AVI Splitter")).FindPin(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(Sound, OnlyTheConnectedStreamIsHeard)
{
    control.RenderFile(media("two_audio.avi"));
    ASSERT_EQ(capture.audio().size(), 2u);
    const std::vector<IPinInfo> downstream = disconnectSound();
    splitterPin("Stream 02").Connect(downstream[2]);
    clearAll();
    control.Run();

    const std::vector<float> heard = listen(1, 400);
    EXPECT_NEAR(frequency(heard, renderer(1)->rate()), 880, 15);
    EXPECT_TRUE(renderer(0)->samples().empty()) << "the disconnected 440 Hz stream was heard";
    EXPECT_EQ(graph_test::failureNumber([&] { splitterPin("Stream 01").ConnectedTo(); }), ErrNotConnected);
    EXPECT_TRUE(splitterPin("Stream 02").ConnectedTo() == downstream[2]);

    // Switching to the first stream while playing, without building the graph again.
    const QStringList filters = filterNames(control);
    const double before = position.CurrentPosition();
    splitterPin("Stream 02").Disconnect();
    splitterPin("Stream 01").Connect(downstream[1]);
    EXPECT_GE(position.CurrentPosition(), before - 0.05) << "the switch keeps the position";
    clearAll();
    const std::vector<float> switched = listen(0, 300);
    EXPECT_NEAR(frequency(switched, renderer(0)->rate()), 440, 15);
    EXPECT_TRUE(renderer(1)->samples().empty());
    EXPECT_EQ(filterNames(control), filters);
    EXPECT_EQ(capture.audio().size(), 2u) << "no renderer was made again";
}

TEST_F(Sound, WrongConnectionsAreRefused)
{
    control.RenderFile(media("two_audio.avi"));
    const std::vector<IPinInfo> downstream = disconnectSound();
    struct Case {
        IPinInfo from, to;
        int32_t number;
    };
    IPinInfo video = splitterPin("Stream 00");
    const Case cases[] = {
        {video, downstream[1], ErrAlreadyConnected},          // the video output is in use
        {splitterPin("Stream 01"), video.ConnectedTo(), ErrAlreadyConnected},
        {splitterPin("Stream 01"), splitterPin("Stream 02"), ErrCannotConnect},  // two outputs
        {splitterPin("Input"), downstream[1], ErrCannotConnect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graph_test::failureNumber([&] { c.from.Connect(c.to); }), c.number) << c.from.Name().toStdString();
    // Disconnecting what is not connected changes nothing.
    splitterPin("Stream 01").Disconnect();
    // Either end may make the connection.
    downstream[1].Connect(splitterPin("Stream 01"));
    EXPECT_TRUE(splitterPin("Stream 01").ConnectedTo() == downstream[1]);
}

TEST_F(Sound, MpegSoundGoesOutAndComesBack)
{
    control.RenderFile(media("program.mpg"));
    IFilterInfo splitter = filterNamed(control, QStringLiteral("MPEG-I Stream Splitter"));
    IPinInfo audio = splitter.FindPin(QStringLiteral("Audio"));
    IPinInfo decoder = audio.ConnectedTo();
    control.Stop();
    audio.Disconnect();
    audio.Connect(decoder);
    clearAll();
    control.Run();
    const auto heard = listen(0, 400);
    EXPECT_NEAR(frequency(heard, renderer(0)->rate()), 440, 15) << heard.size() << " samples at " << renderer(0)->rate() << " level " << level(heard);
}

namespace {

// A file of sound alone and what is heard from it.
struct SoundFile {
    const char* file;
    double frequency;
    const char* splitter;
};

void PrintTo(const SoundFile& c, std::ostream* out) { *out << c.file; }

class AssociatedFile : public Sound, public ::testing::WithParamInterface<SoundFile> {};

} // namespace

TEST_P(AssociatedFile, JoinsTheRunningGraphInStep)
{
    const SoundFile c = GetParam();
    control.RenderFile(media("two_audio.avi"));
    disconnectSound();
    control.Run();
    waitUntil([&] { return position.CurrentPosition() > 0.4; }, 3000);
    const double before = position.CurrentPosition();
    const int framesBefore = capture.video().front()->frames();

    control.RenderFile(media(c.file));

    EXPECT_NEAR(position.CurrentPosition(), before, 0.15) << "the medium goes on where it was";
    ASSERT_EQ(capture.audio().size(), 3u);
    const auto heard = listen(2, 400);
    EXPECT_NEAR(frequency(heard, renderer(2)->rate()), c.frequency, 15)
        << heard.size() << " samples at " << renderer(2)->rate() << " level " << level(heard);
    EXPECT_GT(capture.video().front()->frames(), framesBefore + 5) << "the video goes on";
    EXPECT_TRUE(filterNames(control).contains(QString::fromLatin1(c.splitter)));
    EXPECT_EQ(capture.video().size(), 1u);

    // A seek moves both files: the sound goes on from the new place, at the pace of the clock.
    position.CurrentPosition(1.0);
    EXPECT_NEAR(position.CurrentPosition(), 1.0, 0.1);
    clearAll();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 1.5; }, 3000));
    const auto after = renderer(2)->samples();
    EXPECT_NEAR(frequency(after, renderer(2)->rate()), c.frequency, 15);
    EXPECT_NEAR(double(after.size()) / renderer(2)->rate(), 0.5, 0.2) << "the sound keeps to the clock";
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, AssociatedFile,
                         ::testing::Values(SoundFile{"tone.wav", 660, "Wave Parser"},
                                           SoundFile{"id3v1_v2.mp3", 550, "MPEG-I Stream Splitter"},
                                           SoundFile{"id3v2_picture.mp3", 550, "MPEG-I Stream Splitter"}),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.file).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

namespace {

class TaggedFile : public Sound, public ::testing::WithParamInterface<const char*> {};

} // namespace

// The tone of tone.mp3 is heard through its tags, wherever they are.
TEST_P(TaggedFile, IsHeardAsTheUntaggedFile)
{
    control.RenderFile(media(GetParam()));
    ASSERT_EQ(capture.audio().size(), 1u);
    control.Run();
    listen(0, 200);  // past the decoder's first silence
    clearAll();
    const auto heard = listen(0, 400);
    EXPECT_NEAR(frequency(heard, renderer(0)->rate()), 550, 15) << heard.size() << " samples, level " << level(heard);
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= position.Duration(); }, 5000))
        << "plays to its end";
}

INSTANTIATE_TEST_SUITE_P(Tags, TaggedFile,
                         ::testing::Values("tone.mp3", "id3v2.mp3", "id3v2_picture.mp3", "id3v1.mp3", "id3v1_v2.mp3",
                                           "ape.mp3", "id3v2_wrong_size.mp3"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });

TEST_F(Sound, VolumeIsInHundredthsOfADecibel)
{
    control.RenderFile(media("tone.wav"));
    IBasicAudio audio = control;
    control.Run();
    double levels[2] = {};
    const int32_t volumes[2] = {0, -3000};
    for (int i = 0; i < 2; ++i) {
        audio.Volume(volumes[i]);
        EXPECT_EQ(audio.Volume(), volumes[i]);
        clearAll();
        listen(0, 200);  // what was on its way when the volume changed
        clearAll();
        levels[i] = level(listen(0, 300));
    }
    EXPECT_NEAR(levels[1] / levels[0], 0.0316, 0.003);  // 10^(-3000/2000)
    EXPECT_EQ(graph_test::failureNumber([&] { audio.Volume(1); }), ErrInvalidArgument);
    EXPECT_EQ(graph_test::failureNumber([&] { audio.Volume(-10001); }), ErrInvalidArgument);
}

namespace {

// A volume set on a paused graph that already holds decoded sound, then Run.
struct PausedVolume {
    const char* file;
    bool playedFirst;  // paused after playing a while, rather than just built
};

void PrintTo(const PausedVolume& c, std::ostream* out) { *out << c.file << (c.playedFirst ? " played" : " built"); }

class VolumeBeforeRun : public Sound, public ::testing::WithParamInterface<PausedVolume> {};

// The levels of the consecutive 10 ms pieces of `samples`.
std::vector<double> pieceLevels(const std::vector<float>& samples, int rate)
{
    const size_t piece = size_t(rate / 100);
    std::vector<double> levels;
    for (size_t at = 0; piece > 0 && at + piece <= samples.size(); at += piece)
        levels.push_back(level(std::vector<float>(samples.begin() + long(at), samples.begin() + long(at + piece))));
    return levels;
}

} // namespace

// Nothing decoded before the call is heard at the old level: the very first samples after Run
// already have the new volume.
TEST_P(VolumeBeforeRun, HoldsFromTheFirstSample)
{
    const PausedVolume c = GetParam();
    control.RenderFile(media(c.file));
    IBasicAudio audio = control;
    if (c.playedFirst) {
        control.Run();
        listen(0, 300);
        control.Pause();
    }
    const double at = position.CurrentPosition();
    audio.Volume(-3000);
    EXPECT_NEAR(position.CurrentPosition(), at, 0.05) << "the volume keeps the position";
    clearAll();
    control.Run();

    const size_t renderers = capture.audio().size();
    ASSERT_GE(renderers, 1u);
    std::vector<std::vector<float>> first;
    for (size_t i = 0; i < renderers; ++i)
        first.push_back(listen(i, 200));
    audio.Volume(0);
    clearAll();
    listen(0, 200);  // what was on its way when the volume changed
    clearAll();
    for (size_t i = 0; i < renderers; ++i) {
        const double full = level(listen(i, 300));
        ASSERT_GT(full, 0.1) << "renderer " << i;
        const std::vector<double> pieces = pieceLevels(first[i], renderer(i)->rate());
        ASSERT_GE(pieces.size(), 15u) << "renderer " << i;
        const auto loudest = std::max_element(pieces.begin(), pieces.end());
        EXPECT_NEAR(*loudest / full, 0.0316, 0.006)  // 10^(-3000/2000)
            << "renderer " << i << ": too loud " << (loudest - pieces.begin()) * 10 << " ms after Run";
        // As a whole (MPEG sound begins with a few ms of the decoder's silence).
        EXPECT_NEAR(level(first[i]) / full, 0.0316, 0.006) << "renderer " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Media, VolumeBeforeRun,
                         ::testing::Values(PausedVolume{"tone.wav", false}, PausedVolume{"two_audio.avi", false},
                                           PausedVolume{"program.mpg", false}, PausedVolume{"tone.wav", true},
                                           PausedVolume{"two_audio.avi", true}));
