// Any bytes as a wave file: the length reader asks only for small pieces within the file, a bounded
// number of times, and a length it gives is one the blocks it read can hold.
#include "fuzz_support.h"

#include "platform/graph/wav_length.h"

#include <cstddef>
#include <cstdint>

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    int reads = 0;
    const auto blocks = graph::detail::compressedWaveBlocks(
        [&](uint64_t offset, uint64_t length) {
            ++reads;
            check(offset <= size && length <= 64);
            return content.mid(qsizetype(offset), qsizetype(length));
        },
        size);
    check(reads <= 2 * 256 + 2);
    if (blocks)
        check(blocks->length > 0 && blocks->rate > 0 && blocks->samplesPerBlock > 0 && blocks->blockAlign > 0
              && blocks->dataBytes <= size);
    return 0;
}
