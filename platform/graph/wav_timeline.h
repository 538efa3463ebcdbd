#pragma once
// The sound of an IMA or MS ADPCM wave file on the time of its blocks. The wave parser stamps
// such data from a byte rate of its own, which can be far from the blocks' (half of it for mono
// IMA ADPCM): the decoder's sound then overlaps itself and a seek lands at the wrong place. The
// parser's times are scaled on its output, and seeks back the other way on their way up to it.
#include <gst/gst.h>

#include <atomic>

#include "platform/graph/gst_ptr.h"
#include "platform/graph/wav_length.h"

namespace graph::detail {

class WaveTimeline {
public:
    // Retimes what the wave parser `parser` gives out, for data laid out as `blocks`.
    WaveTimeline(GstElement* parser, const WaveBlocks& blocks);
    ~WaveTimeline();
    WaveTimeline(const WaveTimeline&) = delete;
    WaveTimeline& operator=(const WaveTimeline&) = delete;

private:
    static GstPadProbeReturn onOutput(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstPadProbeReturn onSeek(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    // The parser's time `t` on the blocks' time, and back; `t` as it is while the parser cannot
    // tell its time of the data.
    GstClockTime toBlocks(GstClockTime t);
    GstClockTime toParser(GstClockTime t);
    bool scaled();

    gst_ptr<GstPad> output_;
    WaveBlocks blocks_;
    uint64_t blockTime_;                     // the data's time at the blocks' rate
    std::atomic<uint64_t> parserTime_{0};    // and at the parser's, once it has read the header
    gulong outputProbe_ = 0, seekProbe_ = 0;
};

} // namespace graph::detail
