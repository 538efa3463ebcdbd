#pragma once
// One filter graph: a GStreamer pipeline holding a branch per rendered file, its state, position
// and volume, the bookkeeping of its filters and pins, and its video window.
#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QSize>
#include <QString>

#include "platform/graph/chain.h"
#include "platform/graph/gst_ptr.h"
#include "platform/graph/topology.h"
#include "platform/graph/video_surface.h"

namespace graph::detail {

class Branch;

class Graph {
public:
    // An analysis-only graph ends each stream at its parser and plays nothing; it may live on any
    // thread (one at a time): no watch of its bus is added to a message loop, and the thread
    // using it reads its messages itself while it waits.
    explicit Graph(bool analysisOnly = false);
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    void renderFile(const QString& path);
    void run();
    void pause();
    void stop();
    const std::vector<std::unique_ptr<Filter>>& filters();

    double duration();
    double currentPosition();
    void setCurrentPosition(double seconds);

    int32_t volume() const { return volume_; }
    void setVolume(int32_t hundredthsOfDb);

    // Fail with ErrNoVideo on a graph without video.
    QSize videoSize();
    VideoWindow& videoWindow();

    void connect(Pin& a, Pin& b);
    void disconnect(Pin& pin);

private:
    enum class Outcome { Done, Failed, TimedOut };

    void build(Branch& branch, bool first);
    // Changes what the pipeline holds while it is paused, then seeks to where it was (flushing
    // every stream, so that what was added plays at once and in step) and resumes. The change
    // may run the seek itself, through `flush`, at the moment it needs it.
    void reshape(const std::function<void(const std::function<void()>& flush)>& change);
    Outcome waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound);
    void pump();
    void handle(GstMessage* message);
    bool prerolled() const;
    void settle();
    // A flushing, accurate seek, not waited for.
    void flushTo(gint64 ns);
    // While paused, decodes again from where the graph stands what the renderers hold.
    void decodeAgainIfPaused();
    // The video window's frames changed size: the paused picture is decoded again at the next
    // turn of the event loop, once for any number of requests meanwhile.
    void requestRedraw();
    void redraw();
    gint64 knownDuration();
    gint64 positionNs();
    void setState(GstState state);
    // At Run, sound outputs that have stood still (ready, or paused) for longer than a moment
    // are opened afresh at the position the graph stands at.
    void reopenWaitingSound();
    // A failure with the cause, when one is known, beside its description.
    [[noreturn]] void fail(int32_t number, const QString& description, const QString& cause = {}) const;
    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer self);

    bool analysisOnly_ = false;
    gst_ptr<GstElement> pipeline_;
    gst_ptr<GstBus> bus_;
    guint watch_ = 0;
    std::atomic<double> gain_{1.0};
    FrameSink frames_;
    std::atomic<FrameSink*> display_{&frames_};
    ChainSetup setup_;
    std::vector<std::unique_ptr<Branch>> branches_;
    Topology topology_{*this};
    VideoWindow window_{frames_, !analysisOnly_, [this] { requestRedraw(); }};
    std::optional<QSize> videoSize_;

    GstState target_ = GST_STATE_NULL;
    // Since when the graph's sound outputs stand still (ready or paused); none while they play.
    std::optional<std::chrono::steady_clock::time_point> soundWaiting_;
    bool eos_ = false;
    // A streaming failure, reported once by CurrentPosition: GStreamer's message, and its cause
    // ("element: debug text (message)").
    struct StreamError {
        QString message;
        QString cause;
    };
    std::optional<StreamError> error_;
    bool errorReported_ = false;
    gint64 lastPosition_ = 0;
    gint64 duration_ = -1;
    int32_t volume_ = 0;
    bool redrawWanted_ = false;
};

} // namespace graph::detail
