#include "platform/graph/mpeg_audio_length.h"

#include <algorithm>
#include <optional>
#include <set>

namespace graph::detail {
namespace {

constexpr uint64_t kChunk = 64 * 1024;
// The bit rates are sampled in pieces of this size at the start, at each eighth of the content and
// at its end: a file that keeps a low bit rate a long while (silence) then changes is found too.
constexpr uint64_t kSample = 16 * 1024;
constexpr uint64_t kSamplePlaces = 8;
// A walk reads every byte of the content once; beyond this the estimate stands.
constexpr uint64_t kMaxWalk = uint64_t(1) << 30;

struct FrameHeader {
    int version;  // 1, 2, or 25 for MPEG-2.5
    int layer;    // 1..3
    int kbps;
    int rate;     // samples per second
    int bytes;    // the whole frame, header included
    int samples;  // per channel

    bool sameStream(const FrameHeader& o) const { return version == o.version && layer == o.layer && rate == o.rate; }
};

std::optional<FrameHeader> parseHeader(const uint8_t* p)
{
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (p[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layerBits = (p[1] >> 1) & 3;    // 1: III, 2: II, 3: I, 0: reserved
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    // A free bit rate (index 0) has no length of its own: such streams are left to the estimate.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3
        || (p[3] & 3) == 2)
        return std::nullopt;
    static constexpr int kKbps[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr int kRates[3] = {44100, 48000, 32000};
    FrameHeader h{};
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    h.layer = 4 - layerBits;
    const bool mpeg1 = h.version == 1;
    h.kbps = kKbps[mpeg1 ? 0 : 1][h.layer - 1][bitrateIndex];
    h.rate = kRates[rateIndex] / (mpeg1 ? 1 : h.version == 2 ? 2 : 4);
    if (h.layer == 1) {
        h.bytes = (12 * h.kbps * 1000 / h.rate + padding) * 4;
        h.samples = 384;
    } else {
        h.samples = h.layer == 3 && !mpeg1 ? 576 : 1152;
        h.bytes = h.samples / 8 * h.kbps * 1000 / h.rate + padding;
    }
    return h;
}

// The content read piece by piece, in order.
class Window {
public:
    Window(const ReadContent& read, uint64_t size, uint64_t chunk) : read_(read), size_(size), chunk_(chunk) {}

    // `n` bytes at `pos`, or null when the content ends before them.
    const uint8_t* at(uint64_t pos, uint64_t n)
    {
        if (pos + n > size_)
            return nullptr;
        if (pos < start_ || pos + n > start_ + uint64_t(data_.size())) {
            start_ = pos;
            data_ = read_(pos, std::max(chunk_, n));
            if (uint64_t(data_.size()) < n)
                return nullptr;
        }
        return reinterpret_cast<const uint8_t*>(data_.constData()) + (pos - start_);
    }

private:
    const ReadContent& read_;
    uint64_t size_;
    uint64_t chunk_;
    uint64_t start_ = 0;
    QByteArray data_;
};

struct Walk {
    std::optional<FrameHeader> first;
    uint64_t firstAt = 0;
    uint64_t frames = 0;
    std::set<int> kbps;
};

// Walks the frames that lie whole in [from, to), finding the first one as a parser does: a
// header counts when the one after it is a header of the same stream too (or the range ends
// there), and once in step each header that follows its frame counts. `walk.first`, once set,
// is the stream every frame must belong to.
void walkFrames(Window& content, uint64_t from, uint64_t to, Walk& walk)
{
    bool inStep = false;
    uint64_t pos = from;
    while (pos + 4 <= to) {
        const uint8_t* p = content.at(pos, 4);
        if (!p)
            return;
        std::optional<FrameHeader> h = parseHeader(p);
        bool counts = h && (!walk.first || h->sameStream(*walk.first)) && pos + uint64_t(h->bytes) <= to;
        if (counts && !inStep && pos + h->bytes + 4 <= to) {
            const uint8_t* next = content.at(pos + h->bytes, 4);
            const std::optional<FrameHeader> n = next ? parseHeader(next) : std::nullopt;
            counts = n && n->sameStream(*h);
        }
        if (!counts) {
            inStep = false;
            ++pos;
            continue;
        }
        if (!walk.first) {
            walk.first = h;
            walk.firstAt = pos;
        }
        inStep = true;
        ++walk.frames;
        walk.kbps.insert(h->kbps);
        pos += uint64_t(h->bytes);
    }
}

bool isIndexFrame(Window& content, const Walk& walk)
{
    const uint8_t* p = content.at(walk.firstAt, uint64_t(walk.first->bytes));
    if (!p)
        return false;
    const QByteArray frame = QByteArray::fromRawData(reinterpret_cast<const char*>(p), walk.first->bytes);
    return frame.contains("Xing") || frame.contains("Info") || frame.contains("VBRI");
}

} // namespace

int64_t variableBitRateLength(const ReadContent& read, uint64_t size)
{
    Window pieces(read, size, kSample);
    Walk sample;
    walkFrames(pieces, 0, std::min(size, kSample), sample);
    if (!sample.first || isIndexFrame(pieces, sample))
        return -1;
    for (uint64_t k = 1; k <= kSamplePlaces && size > kSample && sample.kbps.size() < 2; ++k) {
        const uint64_t from = std::min(size - kSample, size / kSamplePlaces * k);
        walkFrames(pieces, from, from + kSample, sample);
    }
    if (sample.kbps.size() < 2 || size > kMaxWalk)
        return -1;
    Window content(read, size, kChunk);
    Walk all;
    walkFrames(content, 0, size, all);
    if (!all.first || all.first->rate <= 0)
        return -1;
    const uint64_t samples = all.frames * uint64_t(all.first->samples), rate = uint64_t(all.first->rate);
    return int64_t(samples / rate * 1000000000ull + samples % rate * 1000000000ull / rate);
}

} // namespace graph::detail
