#include "platform/graph/renderers.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

#include <initializer_list>
#include <memory>

#include "platform/graph/capture.h"
#include "platform/graph/gst_init.h"
#include "platform/graph/video_surface.h"

namespace graph {
namespace {

// The first of `factories` whose sink opens its device, or `otherwise`.
const char* firstThatOpens(std::initializer_list<const char*> factories, const char* otherwise)
{
    detail::ensureGStreamer();
    for (const char* factory : factories) {
        auto sink = makeElement(factory);
        if (!sink)
            continue;
        const bool opens = gst_element_set_state(sink.get(), GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
        gst_element_set_state(sink.get(), GST_STATE_NULL);
        if (opens)
            return factory;
    }
    return otherwise;
}

// The first sound output of the machine that opens, tried once per run; "fakesink" when none
// does. Trying them here, rather than through autoaudiosink, keeps a machine without sound from
// filling the log with warnings at every file.
const char* probedSoundOutput()
{
    static const char* const chosen = firstThatOpens({"pulsesink", "alsasink"}, "fakesink");
    return chosen;
}

// The sink that draws the video into our window: xvimagesink where the X server has a video
// port (it scales in the server), else ximagesink, which draws the frames at their own size.
const char* probedOverlaySink()
{
    static const char* const chosen = firstThatOpens({"xvimagesink"}, "ximagesink");
    return chosen;
}

// An appsink handing its samples to `callbacks`; empty when there is no appsink, `data` then
// released at once.
gst_ptr<GstElement> makeAppSink(const char* caps, GstAppSinkCallbacks* callbacks, gpointer data,
                                GDestroyNotify release)
{
    auto sink = makeElement("appsink");
    if (!sink) {
        release(data);
        return sink;
    }
    auto c = gst_ptr<GstCaps>::adopt(gst_caps_from_string(caps));
    g_object_set(sink.get(), "caps", c.get(), "sync", TRUE, "enable-last-sample", FALSE, nullptr);
    gst_app_sink_set_callbacks(GST_APP_SINK(sink.get()), callbacks, data, release);
    return sink;
}

GstFlowReturn captureSound(GstAppSink* sink, gpointer data)
{
    auto sample = gst_ptr<GstSample>::adopt(gst_app_sink_pull_sample(sink));
    if (!sample)
        return GST_FLOW_EOS;
    GstAudioInfo info;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    if (gst_audio_info_from_caps(&info, gst_sample_get_caps(sample.get()))
        && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        auto* capture = static_cast<std::shared_ptr<AudioCapture>*>(data);
        (*capture)->append(reinterpret_cast<const float*>(map.data), map.size / sizeof(float),
                           GST_AUDIO_INFO_RATE(&info));
        gst_buffer_unmap(buffer, &map);
    }
    return GST_FLOW_OK;
}

void releaseSoundCapture(gpointer data) { delete static_cast<std::shared_ptr<AudioCapture>*>(data); }

// Where a video renderer's frames go.
struct FrameTargets {
    detail::FrameSink* display;
    std::shared_ptr<VideoCapture> capture;
};

// A decoded frame kept mapped (the mapping holds a reference to its buffer) while an image shows it.
struct MappedFrame {
    GstVideoFrame frame;
};

void unmapFrame(void* mapped)
{
    auto* m = static_cast<MappedFrame*>(mapped);
    gst_video_frame_unmap(&m->frame);
    delete m;
}

// The frame as an image over the buffer's own memory, not a copy of it; the buffer is released
// with the last image that shares it.
QImage frameImage(GstSample* sample)
{
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return {};
    auto mapped = std::make_unique<MappedFrame>();
    if (!gst_video_frame_map(&mapped->frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    GstVideoFrame& frame = mapped->frame;
    const int w = GST_VIDEO_FRAME_WIDTH(&frame), h = GST_VIDEO_FRAME_HEIGHT(&frame);
    const auto* data = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
    // BGRx in memory is Qt's RGB32 on a little-endian machine.
    return QImage(data, w, h, stride, QImage::Format_RGB32, &unmapFrame, mapped.release());
}

GstFlowReturn deliverFrame(GstSample* sample, gpointer data)
{
    if (!sample)
        return GST_FLOW_EOS;
    QImage image = frameImage(sample);
    gst_sample_unref(sample);
    auto* targets = static_cast<FrameTargets*>(data);
    if (image.isNull())
        return GST_FLOW_OK;
    if (targets->capture)
        targets->capture->append(image);
    if (targets->display)
        targets->display->push(std::move(image));
    return GST_FLOW_OK;
}

GstFlowReturn onFrame(GstAppSink* sink, gpointer data) { return deliverFrame(gst_app_sink_pull_sample(sink), data); }
GstFlowReturn onFirstFrame(GstAppSink* sink, gpointer data) { return deliverFrame(gst_app_sink_pull_preroll(sink), data); }
void releaseFrameTargets(gpointer data) { delete static_cast<FrameTargets*>(data); }

} // namespace

QString soundOutput() { return QString::fromLatin1(probedSoundOutput()); }

namespace detail {

gst_ptr<GstElement> makeAudioRenderer(const std::shared_ptr<CaptureRegistry>& capture)
{
    if (capture) {
        static GstAppSinkCallbacks callbacks = {nullptr, nullptr, &captureSound, nullptr, {}};
        return makeAppSink("audio/x-raw,format=F32LE,layout=interleaved,channels=1", &callbacks,
                           new std::shared_ptr<AudioCapture>(capture->newAudio()), &releaseSoundCapture);
    }
    const char* factory = probedSoundOutput();
    auto sink = makeElement(factory);
    if (sink && g_str_equal(factory, "fakesink"))
        g_object_set(sink.get(), "sync", TRUE, nullptr);
    return sink;
}

// The overlay sink drawing into the display's window; before a sink that does not scale, the
// frames are scaled to the size the overlay asks for (passed through untouched at the size of
// the video).
gst_ptr<GstElement> makeOverlayRenderer(VideoOverlay& overlay)
{
    const char* factory = probedOverlaySink();
    auto sink = makeElement(factory);
    if (!sink)
        return sink;
    // The window's events reach the program through Qt, which asks for a new drawing when the
    // window is uncovered: the sink needs no thread of its own watching the window (stopping
    // one makes each release of the graph wait for its next wake-up, up to 50 ms).
    g_object_set(sink.get(), "handle-events", FALSE, "handle-expose", FALSE, nullptr);
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink.get()), "force-aspect-ratio"))
        g_object_set(sink.get(), "force-aspect-ratio", FALSE, nullptr);
    if (!g_str_equal(factory, "ximagesink")) {
        overlay.attach(sink, {});
        return sink;
    }
    auto scale = makeElement("videoscale");
    auto size = makeElement("capsfilter");
    if (!scale || !size)
        return {};
    auto bin = gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr))));
    gst_bin_add_many(GST_BIN(bin.get()), scale.get(), size.get(), sink.get(), nullptr);
    gst_element_link_many(scale.get(), size.get(), sink.get(), nullptr);
    auto input = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(scale.get(), "sink"));
    gst_element_add_pad(bin.get(), gst_ghost_pad_new("sink", input.get()));
    overlay.attach(sink, size);
    return bin;
}

gst_ptr<GstElement> makeVideoRenderer(FrameSink* display, const std::shared_ptr<CaptureRegistry>& capture)
{
    if (display && display->overlay().window() && !capture)
        return makeOverlayRenderer(display->overlay());
    static GstAppSinkCallbacks callbacks = {nullptr, &onFirstFrame, &onFrame, nullptr, {}};
    auto* targets = new FrameTargets{display, capture ? capture->newVideo() : nullptr};
    auto sink = makeAppSink("video/x-raw,format=BGRx", &callbacks, targets, &releaseFrameTargets);
    if (sink)
        g_object_set(sink.get(), "qos", TRUE, "max-buffers", 2u, nullptr);
    return sink;
}

} // namespace detail
} // namespace graph
