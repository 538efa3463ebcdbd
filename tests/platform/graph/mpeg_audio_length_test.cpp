// Counting the length of MPEG audio frame by frame: which contents are counted, and how.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph/mpeg_audio_length.h"

using graph::detail::variableBitRateLength;

namespace {

// MPEG-1 layer III at 44.1 kHz: 1152 samples a frame; bit rate index 1 is 32 kbit/s (104 bytes a
// frame), 9 is 128 (417 bytes), 14 is 320 (1044 bytes).
QByteArray frame(int bitrateIndex, const QByteArray& body = {})
{
    static constexpr int kBytes[15] = {0, 104, 130, 156, 182, 208, 261, 313, 365, 417, 522, 626, 731, 835, 1044};
    QByteArray f(kBytes[bitrateIndex], '\0');
    f[0] = char(0xFF);
    f[1] = char(0xFB);
    f[2] = char(bitrateIndex << 4);
    f.replace(36, body.size(), body);
    return f;
}

QByteArray frames(int bitrateIndex, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += frame(bitrateIndex);
    return out;
}

int64_t counted(const QByteArray& content)
{
    return variableBitRateLength(
        [&](uint64_t offset, uint64_t length) { return content.mid(qsizetype(offset), qsizetype(length)); },
        uint64_t(content.size()));
}

constexpr int64_t ns(int frameCount) { return int64_t(frameCount) * 1152 * 1000000000 / 44100; }

struct Case {
    std::string name;
    QByteArray content;
    int64_t length;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CountedLength : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(CountedLength, IsTheFramesSamplesOrNoneWhereTheEstimateIsRight)
{
    EXPECT_EQ(counted(GetParam().content), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, CountedLength,
    ::testing::Values(
        Case{"OneBitRateIsLeftToTheEstimate", frames(9, 300), -1},
        Case{"BitRatesThatDifferAreCounted", frames(14, 20) + frames(1, 200), ns(220)},
        Case{"AnIndexFrameIsLeftToIt", frame(9, "Xing") + frames(14, 20) + frames(1, 200), -1},
        Case{"AnInfoFrameIsLeftToIt", frame(9, "Info") + frames(14, 20) + frames(1, 200), -1},
        // Silence at a low bit rate filling the first pieces read, the rest loud: told by its end.
        Case{"AChangeFoundOnlyAtTheEndIsCounted", frames(1, 800) + frames(14, 40), ns(840)},
        Case{"ALoudPassageBetweenLongSilencesIsCounted", frames(1, 2000) + frames(14, 40) + frames(1, 2000),
             ns(4040)},
        Case{"GarbageBetweenFramesIsSkipped",
             frames(14, 10) + QByteArray("junk \xFF\x01 \xFF\xFB\xF0 between frames") + frames(1, 100), ns(110)},
        Case{"ALastFrameCutShortIsNotCounted", frames(14, 10) + frames(1, 100) + frame(9).left(200), ns(110)},
        Case{"ContentWithoutFramesIsNone", QByteArray(50000, 'x'), -1}),
    [](const auto& info) { return info.param.name; });
