#pragma once
// The chain that plays one stream of a splitter: a queue, the decoders GStreamer picks, the
// conversions, the volume (sound) and the renderer, in a bin of their own that can be taken out
// of the pipeline and put back.
#include <gst/gst.h>

#include <atomic>
#include <memory>
#include <mutex>

#include <QSize>
#include <QString>

#include "platform/graph/gst_ptr.h"
#include "platform/graph/splitter.h"

namespace graph {
struct CaptureRegistry;
}

namespace graph::detail {

class FrameSink;

// What every chain of a graph shares, fixed when the graph is made.
struct ChainSetup {
    GstElement* pipeline = nullptr;                 // where wake-up messages are posted
    std::shared_ptr<CaptureRegistry> capture;       // capturing renderers, or none
    std::atomic<FrameSink*>* display = nullptr;     // taken by the first video chain
    const std::atomic<double>* gain = nullptr;      // the graph's volume as a linear gain
    // Analysis only: each stream ends in its parser (video) and a sink that holds its first data;
    // nothing is decoded or played.
    bool analysisOnly = false;
};

// What the chains of one file tell it, from streaming threads.
struct ChainNotices {
    std::atomic<bool> saturated{false};  // a queue is full: the splitter has read ahead
    GstElement* pipeline = nullptr;
    void wake() const;                   // wakes a call waiting on the bus
};

class Chain {
public:
    // Builds the chain (on any thread) for the stream of `feed`; it is not yet in a pipeline.
    Chain(StreamKind kind, const ChainSetup& setup, ChainNotices& notices, GstPad* feed);
    ~Chain();
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    StreamKind kind() const { return kind_; }
    GstElement* bin() const { return bin_.get(); }
    GstPad* input() const { return input_.get(); }
    // The name of the decoder GStreamer chose (on an analysis chain: would choose), empty for a
    // stream that needs none.
    QString decoderName() const;
    // False on an analysis chain whose stream no decoder can read (a playback chain then fails).
    bool decodable() const;
    // The chain's sink holds the stream's caps, or the stream ended: what an analysis reads of
    // it is there.
    bool settled() const { return ended_ || heldCaps(); }
    // The size of the decoded video (video chains), once known.
    QSize videoSize() const;
    // The chain's stream has ended (since the last flush).
    bool ended() const { return ended_; }
    void setGain(double gain);
    // Closes the sound output of a sound chain and opens it again, so that the sound server
    // starts a fresh stream; false for a chain without one (video, capture, silent output).
    // The chain then prerolls again: the caller flushes the pipeline.
    bool reopenSoundOutput();

private:
    bool buildPlayback(const ChainSetup& setup);
    bool buildAnalysis(GstPad* feed);
    gst_ptr<GstCaps> heldCaps() const;

    static void onDecodedPad(GstElement* decoder, GstPad* pad, gpointer self);
    static void onDeepElementAdded(GstBin* bin, GstBin* sub, GstElement* element, gpointer self);
    static void onOverrun(GstElement* queue, gpointer self);
    static GstPadProbeReturn onInputEvent(GstPad* pad, GstPadProbeInfo* info, gpointer self);

    StreamKind kind_;
    bool analysisOnly_;
    ChainNotices& notices_;
    gst_ptr<GstElement> bin_;
    gst_ptr<GstElement> queue_, decoder_, convert_, volume_, renderer_;
    gst_ptr<GstPad> input_;
    gulong inputProbe_ = 0;
    std::atomic<bool> ended_{false};
    mutable std::mutex mutex_;
    QString decoderName_;
};

} // namespace graph::detail
