#include "platform/graph/wav_length.h"

#include <gst/gst.h>

#include <algorithm>
#include <limits>

namespace graph::detail {
namespace {

constexpr uint16_t kMsAdpcm = 0x0002;
constexpr uint16_t kImaAdpcm = 0x0011;
// Chunks before the data (lists, cue points, padding...) walked at most.
constexpr int kMaxChunks = 256;
// What is read of a format chunk: the common part and the samples per block that follow it.
constexpr uint64_t kFormatBytes = 20;

uint16_t le16(const QByteArray& b, qsizetype at) { return uint16_t(uchar(b[at]) | uchar(b[at + 1]) << 8); }

uint32_t le32(const QByteArray& b, qsizetype at) { return uint32_t(le16(b, at)) | uint32_t(le16(b, at + 2)) << 16; }

struct Format {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    uint16_t samplesPerBlock = 0;  // from the extension, 0 when it has none
};

std::optional<Format> parseFormat(const QByteArray& body)
{
    if (body.size() < 16)
        return std::nullopt;
    Format f;
    f.tag = le16(body, 0);
    f.channels = le16(body, 2);
    f.rate = le32(body, 4);
    f.blockAlign = le16(body, 12);
    f.bits = le16(body, 14);
    if (body.size() >= 20 && le16(body, 16) >= 2)
        f.samplesPerBlock = le16(body, 18);
    return f;
}

// The sample frames that the first `bytes` of one block hold: the header of each channel holds
// the first frame or two, then IMA packs 8 frames in `bits` bytes a channel, MS two nibbles a byte.
uint64_t framesIn(const Format& f, uint64_t bytes)
{
    const uint64_t ch = f.channels;
    if (f.tag == kImaAdpcm)
        return bytes < 4 * ch ? 0 : 1 + (bytes - 4 * ch) / (f.bits * ch) * 8;
    return bytes < 7 * ch ? 0 : 2 + (bytes - 7 * ch) * 2 / ch;
}

bool decodable(const Format& f)
{
    const bool known = (f.tag == kImaAdpcm && f.bits >= 2 && f.bits <= 5) || f.tag == kMsAdpcm;
    return known && f.channels > 0 && f.rate > 0 && framesIn(f, f.blockAlign) > (f.tag == kImaAdpcm ? 1 : 2);
}

std::optional<WaveBlocks> blocksOf(const Format& f, std::optional<uint32_t> fact, uint64_t dataBytes)
{
    if (!decodable(f))
        return std::nullopt;
    WaveBlocks b;
    b.rate = f.rate;
    b.blockAlign = f.blockAlign;
    const uint64_t whole = framesIn(f, f.blockAlign);
    // The extension's count, where a block can hold it; the count of the block's size otherwise.
    b.samplesPerBlock = uint32_t(f.samplesPerBlock > 0 && f.samplesPerBlock <= whole ? f.samplesPerBlock : whole);
    b.dataBytes = dataBytes;
    const uint64_t frames = dataBytes / f.blockAlign * b.samplesPerBlock
                            + std::min<uint64_t>(framesIn(f, dataBytes % f.blockAlign), b.samplesPerBlock);
    // The fact chunk counts the frames the encoder was given, which the blocks hold with some
    // padding (a last block filled up, maybe one more). More than they hold tells of data cut
    // short; none, of a writer that never came back to it.
    const bool factFits = fact && *fact > 0 && *fact <= frames;
    const uint64_t counted = factFits ? *fact : frames;
    const uint64_t ns = gst_util_uint64_scale(counted, GST_SECOND, f.rate);
    if (ns == 0 || ns > uint64_t(std::numeric_limits<int64_t>::max()))
        return std::nullopt;
    b.length = int64_t(ns);
    return b;
}

} // namespace

std::optional<WaveBlocks> compressedWaveBlocks(const ReadContent& read, uint64_t size)
{
    const QByteArray riff = read(0, 12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Format> format;
    std::optional<uint32_t> fact;
    uint64_t pos = 12;
    for (int n = 0; n < kMaxChunks && size >= 8 && pos <= size - 8; ++n) {
        const QByteArray header = read(pos, 8);
        if (header.size() < 8)
            return std::nullopt;
        const QByteArray id = header.left(4);
        const uint64_t chunkSize = le32(header, 4), body = pos + 8;
        if (id == "data")
            return format ? blocksOf(*format, fact, std::min(chunkSize, size - body)) : std::nullopt;
        if (id == "fmt " && !format) {
            format = parseFormat(read(body, std::min(chunkSize, kFormatBytes)));
            if (!format)
                return std::nullopt;
        } else if (id == "fact" && chunkSize >= 4 && !fact) {
            const QByteArray count = read(body, 4);
            if (count.size() == 4)
                fact = le32(count, 0);
        }
        // Chunks of an odd size are followed by a byte of padding.
        pos = body + chunkSize + (chunkSize & 1);
    }
    return std::nullopt;
}

uint64_t timeOfBytes(const WaveBlocks& blocks, uint64_t bytes)
{
    return gst_util_uint64_scale(bytes * blocks.samplesPerBlock, GST_SECOND,
                                 uint64_t(blocks.blockAlign) * blocks.rate);
}

} // namespace graph::detail
