#pragma once
// Video drawn by GStreamer itself into a native window of ours (its video-overlay interface):
// the window handle, known before any renderer is made, and the sink that draws into it, placed
// and sized from the UI thread.
#include <gst/gst.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include <QSize>

#include "platform/graph/gst_ptr.h"

namespace graph::detail {

class VideoOverlay {
public:
    // The native window the sink draws into; 0 while frames go through Qt instead. Set on the UI
    // thread, read by the renderer when it is made on a streaming thread.
    void setWindow(uintptr_t window);
    uintptr_t window() const { return window_; }

    // The renderer drawing into the window (streaming thread). `size`, when given, is the caps
    // filter whose caps fix the size of the frames, for a sink that does not scale them itself.
    void attach(gst_ptr<GstElement> sink, gst_ptr<GstElement> size);

    // The window's size in device pixels (UI thread): the picture fills it. True when the frames
    // change size: a paused pipeline holds its picture at the old size until it is decoded again.
    bool resize(QSize size);
    // Draws the last picture again, after the window was uncovered or shown (UI thread).
    void expose();

private:
    // With mutex_ held; true when the frames change size.
    bool applySize();

    std::atomic<uintptr_t> window_{0};
    mutable std::mutex mutex_;
    gst_ptr<GstElement> sink_, size_;
    QSize wanted_;
};

} // namespace graph::detail
