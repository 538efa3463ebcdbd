// IMA and MS ADPCM wave files play on the time of their blocks, not on the wave parser's byte
// rate (half of theirs for these mono files): the sound keeps to the clock, and its last tone
// (1.8 s at 440 Hz, then 0.5 s at 880 Hz) is heard at the end.
#include <gtest/gtest.h>

#include "support/graph_test_support.h"
#include "platform/graph/capture.h"

using graph_test::frequency;
using graph_test::media;
using graph_test::waitUntil;

namespace {

class CompressedWave : public graph_test::CapturedGraph, public ::testing::WithParamInterface<const char*> {
protected:
    std::vector<float> heard() const { return capture.audio().front()->samples(); }
    int rate() const { return capture.audio().front()->rate(); }
    // The frequency of the sound heard from `from` to `to` seconds after the first sample.
    double toneBetween(double from, double to) const
    {
        const std::vector<float> all = heard();
        const auto at = [&](double s) { return all.begin() + std::min<ptrdiff_t>(ptrdiff_t(s * rate()), all.size()); };
        return frequency(std::vector<float>(at(from), at(to)), rate());
    }
};

} // namespace

TEST_P(CompressedWave, SoundKeepsToTheClockUpToItsLastTone)
{
    control.RenderFile(media(GetParam()));
    const double duration = position.Duration();
    ASSERT_EQ(capture.audio().size(), 1u);
    control.Run();
    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() >= 1.0; }, 3000));
    const double at = position.CurrentPosition();
    EXPECT_NEAR(double(heard().size()) / rate(), at, 0.15) << "the sound heard by " << at << " s";

    ASSERT_TRUE(waitUntil([&] { return position.CurrentPosition() == duration; }, 4000))
        << "stopped at " << position.CurrentPosition() << " of " << duration;
    const double end = double(heard().size()) / rate();
    EXPECT_NEAR(end, duration, 0.03) << "the whole sound reached the renderer";
    EXPECT_NEAR(toneBetween(1.2, 1.7), 440, 15);
    EXPECT_NEAR(toneBetween(end - 0.3, end), 880, 15) << "the last 0.3 s";
}

INSTANTIATE_TEST_SUITE_P(Files, CompressedWave, ::testing::Values("ima_fact.wav", "ima.wav", "ms_fact.wav", "ms.wav"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
                         });
