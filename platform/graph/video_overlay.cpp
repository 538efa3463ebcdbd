/*
 * Keeps a native window, a video sink and the wanted frame size in step, whichever of them comes
 * first. The window handle and the size are stored until a sink is attached, which then receives
 * both. One mutex guards this state, since the sink arrives on a streaming thread while window
 * changes come from the UI thread.
 */
#include "platform/graph/video_overlay.h"

#include <gst/video/videooverlay.h>

namespace graph::detail {
namespace {

// The size of the frames that reach `sink`, or none before the first.
QSize framesSize(GstElement* sink)
{
    auto pad = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(sink, "sink"));
    auto caps = gst_ptr<GstCaps>::adopt(pad ? gst_pad_get_current_caps(pad.get()) : nullptr);
    int w = 0, h = 0;
    // Without negotiated caps the result is a default QSize, which is invalid and so differs from
    // every wanted size.
    if (!caps || !gst_structure_get_int(gst_caps_get_structure(caps.get(), 0), "width", &w)
        || !gst_structure_get_int(gst_caps_get_structure(caps.get(), 0), "height", &h))
        return {};
    return {w, h};
}

} // namespace

void VideoOverlay::setWindow(uintptr_t window)
{
    std::lock_guard lock(mutex_);
    window_ = window;
    if (sink_)
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink_.get()), window);
}

void VideoOverlay::attach(gst_ptr<GstElement> sink, gst_ptr<GstElement> size)
{
    std::lock_guard lock(mutex_);
    // Before the sink first needs a window: it never asks for one, nor makes one of its own.
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink.get()), window_);
    sink_ = std::move(sink);
    size_ = std::move(size);
    if (wanted_.isValid())
        applySize();
}

bool VideoOverlay::resize(QSize size)
{
    std::lock_guard lock(mutex_);
    // Repeating the current size returns false, so the caller asks for no second redraw; an empty
    // one leaves the last usable size in force.
    if (size == wanted_ || size.isEmpty())
        return false;
    wanted_ = size;
    return sink_ && applySize();
}

bool VideoOverlay::applySize()
{
    gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(sink_.get()), 0, 0, wanted_.width(), wanted_.height());
    if (!size_)
        return false;
    // Compared before the filter gets its new caps: a running stream may renegotiate from then on
    // and hide the change.
    const bool changes = framesSize(sink_.get()) != wanted_;
    auto caps = gst_ptr<GstCaps>::adopt(gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, wanted_.width(),
                                                            "height", G_TYPE_INT, wanted_.height(),
                                                            "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr));
    g_object_set(size_.get(), "caps", caps.get(), nullptr);
    return changes;
}

void VideoOverlay::expose()
{
    std::lock_guard lock(mutex_);
    if (sink_)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(sink_.get()));
}

} // namespace graph::detail
