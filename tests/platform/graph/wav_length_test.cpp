// Reading the length of an ADPCM wave file from its chunks: which files are counted, how, and
// that no header, however damaged, is read past its bounds or misread.
#include <gtest/gtest.h>

#include <string>

#include "platform/graph/wav_length.h"

using graph::detail::compressedWaveBlocks;

namespace {

QByteArray le16(int v)
{
    const char bytes[2] = {char(v & 0xFF), char(v >> 8 & 0xFF)};
    return QByteArray(bytes, 2);
}
QByteArray le32(uint32_t v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); }

// A chunk with its padding byte when its size is odd.
QByteArray chunk(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + le32(uint32_t(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : "");
}

QByteArray wave(const QByteArray& chunks) { return "RIFF" + le32(uint32_t(chunks.size() + 4)) + "WAVE" + chunks; }

struct Fmt {
    int tag = 0x11, channels = 1;
    uint32_t rate = 22050;
    int blockAlign = 256, bits = 4;
    int samplesPerBlock = -1;  // the extension's count; -1: no extension
};

QByteArray fmt(const Fmt& f)
{
    QByteArray body = le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.rate * f.blockAlign / 505)
                      + le16(f.blockAlign) + le16(f.bits);
    if (f.samplesPerBlock >= 0)
        body += le16(2) + le16(f.samplesPerBlock);
    return chunk("fmt ", body);
}

QByteArray ima() { return fmt({.samplesPerBlock = 505}); }
QByteArray ms() { return fmt({.tag = 2, .samplesPerBlock = 500}); }

QByteArray fact(uint32_t frames) { return chunk("fact", le32(frames)); }
QByteArray data(int bytes) { return chunk("data", QByteArray(bytes, '\x5A')); }
// A data chunk that says it holds `claimed` bytes and is followed by `held`.
QByteArray dataClaiming(uint32_t claimed, int held) { return "data" + le32(claimed) + QByteArray(held, '\x5A'); }

QByteArray junkChunks(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += chunk("JUNK", "ab");
    return out;
}

constexpr int64_t none = -1;
constexpr int64_t at22050(uint64_t frames) { return int64_t(frames * 1000000000ull / 22050); }

struct Case {
    std::string name;
    QByteArray content;
    int64_t length;     // nanoseconds, or none
    uint64_t size = 0;  // the size the file says it has; 0: its content's
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

int64_t lengthOf(const Case& c)
{
    const auto blocks = compressedWaveBlocks(
        [&](uint64_t offset, uint64_t length) {
            return offset > uint64_t(c.content.size()) ? QByteArray()
                                                       : c.content.mid(qsizetype(offset), qsizetype(length));
        },
        c.size ? c.size : uint64_t(c.content.size()));
    return blocks ? blocks->length : none;
}

class WaveLength : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(WaveLength, IsTheFactOrTheBlocksOfAnAdpcmFileAndNoneOtherwise)
{
    EXPECT_EQ(lengthOf(GetParam()), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, WaveLength,
    ::testing::Values(
        // 256-byte mono blocks at 22050 Hz: 505 frames each in IMA ADPCM, 500 in MS ADPCM.
        Case{"ImaFactIsTheLength", wave(ima() + fact(50000) + data(100 * 256)), at22050(50000)},
        Case{"ImaWithoutFactCountsItsBlocks", wave(ima() + data(100 * 256)), at22050(100 * 505)},
        Case{"MsFactIsTheLength", wave(ms() + fact(49800) + data(100 * 256)), at22050(49800)},
        Case{"MsWithoutFactCountsItsBlocks", wave(ms() + data(100 * 256)), at22050(100 * 500)},
        Case{"AZeroFactIsPassedOver", wave(ima() + fact(0) + data(100 * 256)), at22050(100 * 505)},
        Case{"AFactBeyondTheBlocksTellsOfCutData", wave(ima() + fact(80000) + data(100 * 256)), at22050(100 * 505)},
        Case{"AFactCutShortIsPassedOver", wave(ima() + chunk("fact", "\x10\x27") + data(10 * 256)), at22050(10 * 505)},
        // Without the extension, the frames a block holds follow from its size and channels.
        Case{"ImaWithoutExtension", wave(fmt({}) + data(10 * 256)), at22050(10 * 505)},
        Case{"MsWithoutExtension", wave(fmt({.tag = 2}) + data(10 * 256)), at22050(10 * 500)},
        Case{"ImaStereo", wave(fmt({.channels = 2, .rate = 44100, .blockAlign = 2048}) + data(10 * 2048)),
             at22050(10 * 2041) / 2},
        Case{"MsStereo", wave(fmt({.tag = 2, .channels = 2, .rate = 44100, .blockAlign = 1024}) + data(10 * 1024)),
             at22050(10 * 1012) / 2},
        Case{"AnExtensionCountBeyondTheBlockIsPassedOver", wave(fmt({.samplesPerBlock = 600}) + data(10 * 256)),
             at22050(10 * 505)},
        // A last block cut short holds the frames of its header and of its whole groups.
        Case{"ImaLastPartialBlock", wave(ima() + data(10 * 256 + 102)), at22050(10 * 505 + 1 + 24 * 8)},
        Case{"MsLastPartialBlock", wave(ms() + data(10 * 256 + 100)), at22050(10 * 500 + 2 + 93 * 2)},
        Case{"APartialBlockShorterThanItsHeaderHoldsNothing", wave(ima() + data(10 * 256 + 3)), at22050(10 * 505)},
        Case{"DataPastTheEndOfTheFileIsCutToIt", wave(ima()) + dataClaiming(1000000, 10 * 256), at22050(10 * 505)},
        Case{"DataOfTheLargestSizeIsCutToTheFile", wave(ima()) + dataClaiming(0xFFFFFFFF, 10 * 256),
             at22050(10 * 505)},
        Case{"ListAndOddSizedChunksAreSteppedOver",
             wave(chunk("LIST", "INFOINAM\x05\0\0\0Tone\0\0") + chunk("JUNK", "odd") + ima()
                  + chunk("LIST", "INFO") + fact(5000) + chunk("cue ", "x") + data(10 * 256)),
             at22050(5000)},
        Case{"PcmIsLeftToTheParser", wave(fmt({.tag = 1, .blockAlign = 2, .bits = 16}) + data(4410)), none},
        Case{"OtherCompressedFormatsAreLeftToTheParser", wave(fmt({.tag = 0x31, .blockAlign = 65}) + data(650)),
             none},
        Case{"DataBeforeTheFormatIsNone", wave(data(10 * 256) + ima()), none},
        Case{"NoDataIsNone", wave(ima() + fact(5000)), none},
        Case{"EmptyDataIsNone", wave(ima() + data(0)), none},
        Case{"ZeroChannelsIsNone", wave(fmt({.channels = 0}) + data(10 * 256)), none},
        Case{"ZeroRateIsNone", wave(fmt({.rate = 0}) + data(10 * 256)), none},
        Case{"ABlockNoLargerThanItsHeaderIsNone", wave(fmt({.channels = 2, .blockAlign = 8}) + data(80)), none},
        Case{"AnUnknownImaSampleSizeIsNone", wave(fmt({.bits = 8}) + data(10 * 256)), none},
        Case{"AFormatChunkCutShortIsNone", wave(ima()).left(30), none},
        Case{"AChunkReachingPastTheFileEndsTheWalk", wave(chunk("LIST", "INFO").left(4) + le32(0xFFFFFFF0) + ima()
                                                              + data(10 * 256)),
             none},
        Case{"TooManyChunksBeforeTheDataIsNone", wave(junkChunks(300) + ima() + data(10 * 256)), none},
        // The largest blocks of the smallest samples at one frame a second: beyond the clock's range.
        Case{"ALengthBeyondTheClockIsNone",
             wave(fmt({.rate = 1, .blockAlign = 65535, .bits = 2})) + dataClaiming(0xFFFFFFFF, 0), none,
             uint64_t(1) << 33},
        // One frame at the fastest rate: shorter than a nanosecond.
        Case{"ALengthBelowTheClocksStepIsNone", wave(fmt({.rate = 0xFFFFFFFF}) + data(4)), none},
        Case{"AnAviIsNone", "RIFF" + le32(100) + "AVI " + ima() + data(10 * 256), none},
        Case{"GarbageIsNone", QByteArray("RIFF\xff\xff\xff\xffWAVE\x01\x02\x03", 15), none},
        Case{"AnEmptyFileIsNone", QByteArray(), none}),
    [](const auto& info) { return info.param.name; });
