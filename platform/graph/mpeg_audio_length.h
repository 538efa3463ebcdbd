#pragma once
// The length of plain MPEG audio (layers I to III) counted frame by frame, for the files whose
// length GStreamer can only estimate from the bit rate of the frames read so far: a variable bit
// rate without an index frame (Xing, Info or VBRI).
#include <cstdint>

#include "platform/graph/read_content.h"

namespace graph::detail {

// The length in nanoseconds of the MPEG audio of `size` bytes read by `read`, counted frame by
// frame, when its first frame is no index frame and its bit rates differ; -1 when the content
// keeps one bit rate, has an index frame, holds no MPEG audio frames, or is too large to walk.
// Only a few small pieces are read to decide; the frame headers are walked only when needed.
int64_t variableBitRateLength(const ReadContent& read, uint64_t size);

} // namespace graph::detail
