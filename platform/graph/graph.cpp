#include "platform/graph/graph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/forms/dispatch.h"
#include "platform/graph/branch.h"
#include "platform/graph/capture.h"
#include "platform/graph/graph_error.h"
#include "platform/graph/gst_init.h"

namespace graph {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A file that is not ready to play within this time is reported as a failure.
constexpr auto kRenderBound = 5000ms;
// A splitter that never says it has shown all its streams is taken to have shown them this long
// after its file was put into the graph, once the graph stands ready.
constexpr auto kAnnounceGrace = 1500ms;
// State changes and seeks are waited for this long at most.
constexpr auto kSettleBound = 5000ms;
// The sound server's clock of a stream that is held and then started is not to be trusted: a new
// stream counts the time it waited before it first played as time played (its clock runs on
// while it is held, then stands still once it starts until the real time catches up, and the
// opening of the medium is heard late or not at all), and a paused stream now and then comes
// back with a time far off, which stops the graph. A stream held longer than this is opened
// afresh at Run; below it, the error is not heard.
constexpr auto kSoundWaitBound = 30ms;

std::atomic<int> pipelines{0};

double seconds(gint64 ns) { return double(ns) / double(GST_SECOND); }

// A sink added as the splitter shows its outputs may not have begun to preroll when the
// pipeline first says it is ready: an analysis waits until each chain holds what it reads.
bool chainsSettled(const detail::Branch& branch)
{
    for (const detail::Output* o : branch.outputs())
        if (o->chain && !o->chain->settled())
            return false;
    return true;
}

} // namespace

int livePipelines() { return pipelines; }

namespace detail {

Graph::Graph(bool analysisOnly) : analysisOnly_(analysisOnly)
{
    ensureGStreamer();
    pipeline_ = gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    bus_ = gst_ptr<GstBus>::adopt(gst_element_get_bus(pipeline_.get()));
    setup_.pipeline = pipeline_.get();
    setup_.gain = &gain_;
    setup_.analysisOnly = analysisOnly;
    // An analysis reads its messages itself, on the thread that runs it.
    if (!analysisOnly) {
        watch_ = gst_bus_add_watch(bus_.get(), &Graph::onBusMessage, this);
        setup_.capture = activeCapture();
        setup_.display = &display_;
    }
    ++pipelines;
}

Graph::~Graph()
{
    if (watch_)
        gst_bus_remove_watch(bus_.get());
    gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    --pipelines;
}

[[noreturn]] void Graph::fail(int32_t number, const QString& description, const QString& cause) const
{
    throw Error(number, description, cause);
}

// Messages --------------------------------------------------------------------------------------

gboolean Graph::onBusMessage(GstBus*, GstMessage* message, gpointer self)
{
    static_cast<Graph*>(self)->handle(message);
    return G_SOURCE_CONTINUE;
}

void Graph::pump()
{
    while (auto message = gst_ptr<GstMessage>::adopt(gst_bus_pop(bus_.get())))
        handle(message.get());
}

void Graph::handle(GstMessage* message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        eos_ = true;
        break;
    case GST_MESSAGE_CLOCK_LOST: {
        // The element that gave the clock left the graph (a sound stream switched for another):
        // a new clock is chosen on the way from PAUSED back to PLAYING. A change made by the
        // graph itself while paused has already done so.
        GstClock* lost = nullptr;
        gst_message_parse_clock_lost(message, &lost);
        auto current = gst_ptr<GstClock>::adopt(gst_element_get_clock(pipeline_.get()));
        if (target_ == GST_STATE_PLAYING && lost && lost == current.get()) {
            gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
            gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING);
        }
        break;
    }
    case GST_MESSAGE_ERROR: {
        GError* error = nullptr;
        gchar* debug = nullptr;
        gst_message_parse_error(message, &error, &debug);
        if (!error_) {
            const QString text = QString::fromUtf8(error ? error->message : "unknown failure");
            const QString element = QString::fromUtf8(GST_MESSAGE_SRC(message) ? GST_MESSAGE_SRC_NAME(message) : "");
            const QString details = QString::fromUtf8(debug ? debug : "").simplified();
            error_ = StreamError{text, details.isEmpty() ? QStringLiteral("%1: %2").arg(element, text)
                                                         : QStringLiteral("%1: %2 (%3)").arg(element, details, text)};
        }
        g_free(debug);
        g_clear_error(&error);
        break;
    }
    default:
        break;
    }
}

Graph::Outcome Graph::waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    const auto deadline = Clock::now() + bound;
    for (;;) {
        pump();
        if (error_)
            return Outcome::Failed;
        if (done())
            return Outcome::Done;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return Outcome::TimedOut;
        const auto slice = std::min<std::chrono::milliseconds>(left, 20ms);
        if (auto message = gst_ptr<GstMessage>::adopt(gst_bus_timed_pop(bus_.get(), slice.count() * GST_MSECOND)))
            handle(message.get());
    }
}

bool Graph::prerolled() const
{
    GstState current = GST_STATE_VOID_PENDING, pending = GST_STATE_VOID_PENDING;
    return gst_element_get_state(pipeline_.get(), &current, &pending, 0) == GST_STATE_CHANGE_SUCCESS
           && current >= GST_STATE_PAUSED;
}

void Graph::settle()
{
    waitFor([this] { return gst_element_get_state(pipeline_.get(), nullptr, nullptr, 0) != GST_STATE_CHANGE_ASYNC; },
            kSettleBound);
}

void Graph::setState(GstState state)
{
    target_ = state;
    gst_element_set_state(pipeline_.get(), state);
}

// Building ---------------------------------------------------------------------------------------

void Graph::renderFile(const QString& path)
{
    pump();
    auto branch = std::make_unique<Branch>(path, setup_);
    const bool first = branches_.empty();
    auto add = [&] {
        try {
            build(*branch, first);
        } catch (...) {
            branch->remove();
            pump();
            error_.reset();
            if (first)
                setState(GST_STATE_NULL);
            throw;
        }
    };
    if (first)
        add();
    else
        reshape([&](const auto&) { add(); });
    Branch& added = *branch;
    branches_.push_back(std::move(branch));
    topology_.addBranch(added);
    for (const Output* o : added.outputs())
        if (!videoSize_ && o->chain && o->kind == StreamKind::Video) {
            videoSize_ = o->chain->videoSize();
            window_.setNativeSize(*videoSize_);
        }
    if (first) {
        lastPosition_ = 0;
        eos_ = false;
        soundWaiting_ = Clock::now();
    }
}

void Graph::reshape(const std::function<void(const std::function<void()>& flush)>& change)
{
    settle();
    const GstState resume = target_;
    const gint64 at = positionNs();
    if (resume == GST_STATE_PLAYING) {
        setState(GST_STATE_PAUSED);
        settle();
    }
    bool flushed = false;
    auto flush = [&] {
        flushed = true;
        flushTo(at);
    };
    auto finish = [&] {
        if (!flushed)
            flushTo(at);
        settle();
        setState(resume);
    };
    try {
        change(flush);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    // A sound output added while the graph stands still waits for Run like a new graph's.
    if (resume != GST_STATE_PLAYING && !soundWaiting_)
        soundWaiting_ = Clock::now();
}

void Graph::build(Branch& branch, bool first)
{
    error_.reset();
    errorReported_ = false;
    eos_ = false;  // from here on, the end of the media also ends the wait for the new file
    // A pipeline at rest would stop the file source, started to find the file's type.
    if (first)
        setState(GST_STATE_READY);
    branch.attach();
    if (first)
        setState(GST_STATE_PAUSED);
    const auto start = Clock::now();
    bool nothingToPlay = false;
    const Outcome outcome = waitFor(
        [&] {
            if (branch.outputs().empty())
                return nothingToPlay = branch.allOutputsShown();
            if (eos_)
                return true;
            return prerolled() && (!analysisOnly_ || chainsSettled(branch))
                   && (branch.announced() || Clock::now() - start > kAnnounceGrace);
        },
        kRenderBound);
    const QString& path = branch.path();
    if (nothingToPlay)
        fail(ErrCannotRender, QStringLiteral("%1 cannot be played: it holds no sound or picture.").arg(path));
    if (outcome == Outcome::Failed)
        fail(ErrCannotRender, QStringLiteral("%1 cannot be played: %2").arg(path, error_->message), error_->cause);
    if (outcome == Outcome::TimedOut)
        fail(ErrRenderTimeout, QStringLiteral("%1 cannot be played: it was not ready within %2 seconds.")
                                   .arg(path)
                                   .arg(kRenderBound.count() / 1000));
    // Where playback would find no decoder, the analysis fails as playback would.
    for (const Output* o : branch.outputs())
        if (o->chain && !o->chain->decodable())
            fail(ErrCannotRender, QStringLiteral("%1 cannot be played: no decoder reads one of its streams.").arg(path));
}

// Control and position --------------------------------------------------------------------------

void Graph::run()
{
    pump();
    if (branches_.empty())
        return;
    reopenWaitingSound();
    setState(GST_STATE_PLAYING);
}

void Graph::reopenWaitingSound()
{
    const auto waiting = std::exchange(soundWaiting_, std::nullopt);
    if (!waiting || Clock::now() - *waiting < kSoundWaitBound || eos_ || error_ || target_ == GST_STATE_PLAYING)
        return;
    settle();
    const gint64 at = positionNs();
    bool reopened = false;
    for (const auto& b : branches_)
        reopened = b->reopenSoundOutputs() || reopened;
    if (!reopened)
        return;
    flushTo(at);
    settle();
}

void Graph::pause()
{
    pump();
    if (branches_.empty())
        return;
    const bool wasPlaying = target_ == GST_STATE_PLAYING;
    setState(GST_STATE_PAUSED);
    settle();
    if (wasPlaying && !soundWaiting_)
        soundWaiting_ = Clock::now();
}

void Graph::stop() { pause(); }

const std::vector<std::unique_ptr<Filter>>& Graph::filters()
{
    pump();
    return topology_.filters();
}

gint64 Graph::knownDuration()
{
    // The longest of the branches. A stream without an index may still have its length estimated
    // from what was read so far, and the estimate moves while it plays: the length never shrinks,
    // so the end of the stream reads as at least the length a caller was first told.
    for (const auto& b : branches_)
        duration_ = std::max(duration_, b->duration());
    if (duration_ <= 0)
        for (const auto& b : branches_)
            duration_ = std::max(duration_, b->estimatedDuration());
    return duration_;
}

double Graph::duration()
{
    pump();
    if (branches_.empty())
        fail(ErrNoGraph, QStringLiteral("The graph holds no medium."));
    const gint64 d = knownDuration();
    if (d <= 0)
        fail(ErrCannotRender, QStringLiteral("The length of the medium is unknown."));
    return seconds(d);
}

gint64 Graph::positionNs()
{
    if (branches_.empty())
        return 0;
    const gint64 d = knownDuration();
    if ((eos_ || error_) && d > 0)
        return d;
    gint64 p = -1;
    if (!eos_ && !error_ && gst_element_query_position(pipeline_.get(), GST_FORMAT_TIME, &p) && p >= 0)
        lastPosition_ = p;
    return d > 0 ? std::min(lastPosition_, d) : lastPosition_;
}

double Graph::currentPosition()
{
    pump();
    if (error_ && !errorReported_) {
        errorReported_ = true;
        fail(ErrStreamFailed, QStringLiteral("Playback stopped: %1").arg(error_->message), error_->cause);
    }
    return seconds(positionNs());
}

void Graph::flushTo(gint64 ns)
{
    gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), ns);
    eos_ = false;
    error_.reset();
    errorReported_ = false;
    lastPosition_ = ns;
    redrawWanted_ = false;  // what is decoded now is decoded at the window's size
}

// A paused graph holds what went to its renderers before they play (the first sound buffers, the
// picture). The end of the media holds nothing, and a streaming failure waits to be reported.
void Graph::decodeAgainIfPaused()
{
    if (target_ != GST_STATE_PAUSED || branches_.empty() || eos_ || error_)
        return;
    settle();
    flushTo(positionNs());
    settle();
}

void Graph::setCurrentPosition(double secs)
{
    pump();
    if (branches_.empty())
        return;
    gint64 ns = std::llround(std::max(0.0, secs) * double(GST_SECOND));
    const gint64 d = knownDuration();
    flushTo(d > 0 ? std::min(ns, d) : ns);
    settle();
}

void Graph::setVolume(int32_t hundredthsOfDb)
{
    if (hundredthsOfDb < -10000 || hundredthsOfDb > 0)
        fail(ErrInvalidArgument, QStringLiteral("The volume %1 is outside -10000..0.").arg(hundredthsOfDb));
    pump();
    const bool changed = hundredthsOfDb != volume_;
    volume_ = hundredthsOfDb;
    gain_ = std::pow(10.0, hundredthsOfDb / 2000.0);
    for (const auto& b : branches_)
        b->setGain(gain_);
    // Sound held while paused went through the volume at the old level: nothing is heard at it.
    if (changed)
        decodeAgainIfPaused();
}

// Video -----------------------------------------------------------------------------------------

QSize Graph::videoSize()
{
    if (!videoSize_)
        fail(ErrNoVideo, QStringLiteral("The medium has no video."));
    return *videoSize_;
}

VideoWindow& Graph::videoWindow()
{
    videoSize();
    return window_;
}

// Full screen sets the width, then the height: the picture is decoded again once, after both.
void Graph::requestRedraw()
{
    if (std::exchange(redrawWanted_, true))
        return;
    QMetaObject::invokeMethod(&frames_, [this] { forms::Dispatch([this] { redraw(); }); }, Qt::QueuedConnection);
}

void Graph::redraw()
{
    pump();
    if (redrawWanted_)
        decodeAgainIfPaused();
    redrawWanted_ = false;
}

// Pins ------------------------------------------------------------------------------------------

void Graph::connect(Pin& a, Pin& b)
{
    pump();
    Pin* out = a.output ? &a : b.output ? &b : nullptr;
    Pin* in = out == &a ? &b : &a;
    if (!out || !in->chain || b.graph != this)
        fail(ErrCannotConnect, QStringLiteral("The pins %1 and %2 cannot be connected.").arg(a.name, b.name));
    if (out->peer || in->peer)
        fail(ErrAlreadyConnected, QStringLiteral("The pin %1 is already connected.").arg((out->peer ? out : in)->name));
    if (in->branch != out->branch || in->chain->kind() != out->output->kind)
        fail(ErrCannotConnect, QStringLiteral("The pins %1 and %2 cannot be connected.").arg(a.name, b.name));
    reshape([&](const auto& flush) { out->branch->link(*out->output, *in->chain, flush); });
    out->peer = in;
    in->peer = out;
}

void Graph::disconnect(Pin& pin)
{
    pump();
    if (!pin.output && !pin.chain)
        fail(ErrCannotConnect, QStringLiteral("The connection of pin %1 cannot be changed.").arg(pin.name));
    if (!pin.peer)
        return;
    Pin* out = pin.output ? &pin : pin.peer;
    reshape([&](const auto&) { out->branch->unlink(*out->output); });
    out->peer->peer = nullptr;
    out->peer = nullptr;
}

} // namespace detail
} // namespace graph
