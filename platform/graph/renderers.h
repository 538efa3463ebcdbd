#pragma once
// The renderers at the end of the chains: the sound output (or a silent one on a machine without
// sound), the video renderer that hands frames to the UI thread, and their capturing forms.
#include <memory>

#include "platform/graph/gst_ptr.h"

namespace graph {
struct CaptureRegistry;
}

namespace graph::detail {

class FrameSink;

gst_ptr<GstElement> makeAudioRenderer(const std::shared_ptr<CaptureRegistry>& capture);
// Frames go to `display` (none for a video that is not shown) and to the capture, if any.
gst_ptr<GstElement> makeVideoRenderer(FrameSink* display, const std::shared_ptr<CaptureRegistry>& capture);

} // namespace graph::detail
