#pragma once
// The length of a wave file's compressed sound, from its blocks, for the formats whose length
// GStreamer's wave parser works out wrongly from a byte rate of its own (IMA and MS ADPCM).
#include <cstdint>
#include <optional>

#include "platform/graph/read_content.h"

namespace graph::detail {

// The blocks of a wave file's data and the length of the sound they hold.
struct WaveBlocks {
    uint32_t rate = 0;             // sample frames a second
    uint32_t blockAlign = 0;       // bytes a block
    uint32_t samplesPerBlock = 0;  // sample frames a whole block holds
    uint64_t dataBytes = 0;        // the data chunk, as far as the file holds it
    int64_t length = 0;            // nanoseconds: the fact chunk's count when it is plausible, else
                                   // the frames of the blocks, a last partial block included
};

// The blocks of the IMA or MS ADPCM wave file of `size` bytes read by `read`; none for any other
// content (PCM and the other formats, whose length the parser knows, and anything that is no
// well-formed wave file). The chunks are walked up to the data chunk, a bounded number of them.
std::optional<WaveBlocks> compressedWaveBlocks(const ReadContent& read, uint64_t size);

// The time in nanoseconds at which the first `bytes` of the data have been played, at the rate
// of the blocks.
uint64_t timeOfBytes(const WaveBlocks& blocks, uint64_t bytes);

} // namespace graph::detail
