/*
 * Puts the times leaving a wave parser on the scale of the file's blocks, and seeks going back up
 * on the parser's own scale. Two probes on the parser's source pad do this, sharing one ratio: the
 * length of the data by its blocks over the length the parser gives the same bytes. With 10 s by
 * the blocks and 8 s by the parser, a buffer stamped 4 s leaves as 5 s, and a seek to 5 s reaches
 * the parser as 4 s.
 */
#include "platform/graph/wav_timeline.h"

namespace graph::detail {

WaveTimeline::WaveTimeline(GstElement* parser, const WaveBlocks& blocks)
    : output_(gst_ptr<GstPad>::adopt(gst_element_get_static_pad(parser, "src"))),
      blocks_(blocks),
      blockTime_(timeOfBytes(blocks, blocks.dataBytes))
{
    if (!output_)
        return;
    outputProbe_ = gst_pad_add_probe(output_.get(),
                                     GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                                     &WaveTimeline::onOutput, this, nullptr);
    seekProbe_ = gst_pad_add_probe(output_.get(), GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, &WaveTimeline::onSeek, this,
                                   nullptr);
}

WaveTimeline::~WaveTimeline()
{
    for (const gulong probe : {outputProbe_, seekProbe_})
        if (probe)
            gst_pad_remove_probe(output_.get(), probe);
}

// The parser is asked again on each call until it gives a positive length, which is then kept;
// until then times pass unchanged. A block time of 0 is refused because toParser divides by it.
bool WaveTimeline::scaled()
{
    if (parserTime_ > 0)
        return true;
    gint64 t = -1;
    if (blockTime_ == 0
        || !gst_pad_query_convert(output_.get(), GST_FORMAT_BYTES, gint64(blocks_.dataBytes), GST_FORMAT_TIME, &t)
        || t <= 0)
        return false;
    parserTime_ = uint64_t(t);
    return true;
}

GstClockTime WaveTimeline::toBlocks(GstClockTime t)
{
    return GST_CLOCK_TIME_IS_VALID(t) && scaled() ? gst_util_uint64_scale(t, blockTime_, parserTime_) : t;
}

GstClockTime WaveTimeline::toParser(GstClockTime t)
{
    return GST_CLOCK_TIME_IS_VALID(t) && scaled() ? gst_util_uint64_scale(t, parserTime_, blockTime_) : t;
}

GstPadProbeReturn WaveTimeline::onOutput(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    auto* timeline = static_cast<WaveTimeline*>(self);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
        // Making the buffer writable may replace it with a copy and gives up the old reference, so
        // the result must go back into the probe info.
        GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        const GstClockTime start = GST_BUFFER_PTS(buffer), duration = GST_BUFFER_DURATION(buffer);
        GST_BUFFER_PTS(buffer) = timeline->toBlocks(start);
        GST_BUFFER_DTS(buffer) = timeline->toBlocks(GST_BUFFER_DTS(buffer));
        // The end is scaled and the new start subtracted, so that rounding opens no gap before the
        // next buffer. At a ratio of 10 to 3, a buffer at 2 lasting 1 runs from 6 to 10 and lasts
        // 4; scaling the 1 alone would give 3.
        if (GST_CLOCK_TIME_IS_VALID(start) && GST_CLOCK_TIME_IS_VALID(duration))
            GST_BUFFER_DURATION(buffer) = timeline->toBlocks(start + duration) - GST_BUFFER_PTS(buffer);
        return GST_PAD_PROBE_OK;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_SEGMENT)
        return GST_PAD_PROBE_OK;
    const GstSegment* parsed = nullptr;
    gst_event_parse_segment(event, &parsed);
    if (parsed->format != GST_FORMAT_TIME)
        return GST_PAD_PROBE_OK;
    GstSegment segment = *parsed;
    // Fields that are unset, such as an open stop, come through toBlocks unchanged.
    for (guint64* t : {&segment.start, &segment.stop, &segment.time, &segment.position, &segment.base,
                       &segment.offset, &segment.duration})
        *t = timeline->toBlocks(*t);
    GstEvent* retimed = gst_event_new_segment(&segment);
    // The sequence number ties the segment to the seek that caused it, so the replacement must
    // carry it on.
    gst_event_set_seqnum(retimed, gst_event_get_seqnum(event));
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = retimed;
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn WaveTimeline::onSeek(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_SEEK)
        return GST_PAD_PROBE_OK;
    gdouble rate = 1;
    GstFormat format = GST_FORMAT_UNDEFINED;
    GstSeekFlags flags{};
    GstSeekType startType = GST_SEEK_TYPE_NONE, stopType = GST_SEEK_TYPE_NONE;
    gint64 start = -1, stop = -1;
    gst_event_parse_seek(event, &rate, &format, &flags, &startType, &start, &stopType, &stop);
    if (format != GST_FORMAT_TIME)
        return GST_PAD_PROBE_OK;
    auto* timeline = static_cast<WaveTimeline*>(self);
    // Negative values, among them the -1 of an unset position, must not be scaled as huge unsigned
    // times.
    auto back = [&](gint64 t) { return t >= 0 ? gint64(timeline->toParser(GstClockTime(t))) : t; };
    GstEvent* seek = gst_event_new_seek(rate, format, flags, startType, back(start), stopType, back(stop));
    gst_event_set_seqnum(seek, gst_event_get_seqnum(event));
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = seek;
    return GST_PAD_PROBE_OK;
}

} // namespace graph::detail
