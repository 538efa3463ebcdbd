/*
 * Builds the GStreamer bin for one stream, laid out either to play it or, for an analysis, to hold
 * its first data undecoded. Data enters by a ghost pad onto the queue; on playback, decodebin's
 * output is joined to the converter later, when its pad appears. Callbacks note the decoder's
 * name, the end of the input and a full queue, and the last two wake the thread waiting on the
 * bus. The video size, and on an analysis the decoder, are read from the caps at the renderer, so
 * they are unknown until caps arrive there.
 */
#include "platform/graph/chain.h"

#include <gst/audio/audio.h>

#include <cstring>

#include "platform/graph/codecs.h"
#include "platform/graph/renderers.h"

namespace graph::detail {

// The message carries no data and Graph::handle ignores it, but its arrival ends the timed pop in
// Graph::waitFor, which then tests its condition at once.
void ChainNotices::wake() const
{
    if (pipeline)
        gst_element_post_message(pipeline, gst_message_new_application(
                                               GST_OBJECT(pipeline), gst_structure_new_empty("lvx-wake")));
}

Chain::Chain(StreamKind kind, const ChainSetup& setup, ChainNotices& notices, GstPad* feed)
    : kind_(kind), analysisOnly_(setup.analysisOnly), notices_(notices)
{
    bin_ = gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr))));
    if (!(analysisOnly_ ? buildAnalysis(feed) : buildPlayback(setup)))
        return;  // a plugin is missing: the chain stays empty and never prerolls

    auto queueInput = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(queue_.get(), "sink"));
    input_ = gst_ptr<GstPad>::ref(gst_ghost_pad_new("sink", queueInput.get()));
    gst_element_add_pad(bin_.get(), input_.get());
    inputProbe_ = gst_pad_add_probe(queueInput.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM,
                                    &Chain::onInputEvent, this, nullptr);
    if (decoder_) {
        g_signal_connect(decoder_.get(), "pad-added", G_CALLBACK(&Chain::onDecodedPad), this);
        // Connected after decodebin went into the bin: its own class also contains "Decoder", so
        // onDeepElementAdded would record it as the stream's decoder.
        g_signal_connect(bin_.get(), "deep-element-added", G_CALLBACK(&Chain::onDeepElementAdded), this);
    }
    g_signal_connect(queue_.get(), "overrun", G_CALLBACK(&Chain::onOverrun), this);
}

bool Chain::buildPlayback(const ChainSetup& setup)
{
    const bool video = kind_ == StreamKind::Video;
    queue_ = makeElement("queue");
    decoder_ = makeElement("decodebin");
    convert_ = makeElement(video ? "videoconvert" : "audioconvert");
    if (video) {
        // The exchange gives the display to a single chain, even when several are built at once;
        // later video chains get null.
        FrameSink* display = setup.display ? setup.display->exchange(nullptr) : nullptr;
        renderer_ = makeVideoRenderer(display, setup.capture);
    } else {
        volume_ = makeElement("volume");
        renderer_ = makeAudioRenderer(setup.capture);
    }
    gst_ptr<GstElement> resample = video ? gst_ptr<GstElement>() : makeElement("audioresample");
    if (!queue_ || !decoder_ || !convert_ || !renderer_ || (!video && (!volume_ || !resample)))
        return false;

    GstBin* bin = GST_BIN(bin_.get());
    gst_bin_add_many(bin, queue_.get(), decoder_.get(), convert_.get(), renderer_.get(), nullptr);
    // The decoder's output stays unlinked here, because decodebin adds that pad only once it knows
    // the stream.
    gst_element_link(queue_.get(), decoder_.get());
    if (video) {
        gst_element_link(convert_.get(), renderer_.get());
    } else {
        gst_bin_add_many(bin, resample.get(), volume_.get(), nullptr);
        gst_element_link_many(convert_.get(), resample.get(), volume_.get(), renderer_.get(), nullptr);
        setGain(setup.gain ? setup.gain->load() : 1.0);
    }
    return true;
}

// The queue that lets the splitter read ahead as on playback, the parser that puts the video's
// size into its caps, and a sink that takes the first data and ends the stream there.
bool Chain::buildAnalysis(GstPad* feed)
{
    queue_ = makeElement("queue");
    renderer_ = makeElement("fakesink");
    gst_ptr<GstElement> parser;
    if (kind_ == StreamKind::Video && feed) {
        auto caps = gst_ptr<GstCaps>::adopt(gst_pad_get_current_caps(feed));
        if (auto choice = caps ? parserFor(caps.get()) : std::nullopt)
            parser = makeElement(choice->c_str());
    }
    if (!queue_ || !renderer_)
        return false;
    g_object_set(renderer_.get(), "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(bin_.get()), queue_.get(), renderer_.get(), nullptr);
    if (parser) {
        gst_bin_add(GST_BIN(bin_.get()), parser.get());
        gst_element_link_many(queue_.get(), parser.get(), renderer_.get(), nullptr);
    } else {
        gst_element_link(queue_.get(), renderer_.get());
    }
    return true;
}

Chain::~Chain()
{
    // These objects are reference counted and may outlive the chain, so callbacks that carry
    // `this` are taken off first.
    for (const auto& e : {bin_, decoder_, queue_})
        if (e)
            g_signal_handlers_disconnect_by_data(e.get(), this);
    if (inputProbe_) {
        auto queueInput = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(queue_.get(), "sink"));
        gst_pad_remove_probe(queueInput.get(), inputProbe_);
    }
}

QString Chain::decoderName() const
{
    if (analysisOnly_) {
        auto caps = heldCaps();
        return caps ? decoderFor(caps.get()).value_or(QString()) : QString();
    }
    std::lock_guard lock(mutex_);
    return decoderName_;
}

bool Chain::decodable() const
{
    // An analysis without caps yet counts as decodable, and so does a raw stream, for which
    // decoderFor gives an empty name rather than no value.
    auto caps = heldCaps();
    return !analysisOnly_ || !caps || decoderFor(caps.get()).has_value();
}

// Null while no caps have reached the renderer, or when there is no renderer; settled() relies on
// this.
gst_ptr<GstCaps> Chain::heldCaps() const
{
    if (!renderer_)
        return {};
    auto pad = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(renderer_.get(), "sink"));
    return gst_ptr<GstCaps>::adopt(gst_pad_get_current_caps(pad.get()));
}

QSize Chain::videoSize() const
{
    // No caps gives an invalid QSize (-1 by -1), while caps without the two fields give 0 by 0.
    auto caps = heldCaps();
    if (!caps)
        return {};
    int w = 0, h = 0;
    const GstStructure* s = gst_caps_get_structure(caps.get(), 0);
    gst_structure_get_int(s, "width", &w);
    gst_structure_get_int(s, "height", &h);
    return {w, h};
}

void Chain::setGain(double gain)
{
    if (volume_)
        g_object_set(volume_.get(), "volume", gain, nullptr);
}

bool Chain::reopenSoundOutput()
{
    if (kind_ != StreamKind::Audio || !renderer_ || !GST_IS_AUDIO_BASE_SINK(renderer_.get()))
        return false;
    GstElement* sink = renderer_.get();
    // While locked, the sink is left out of its bin's state changes, so nothing raises it again
    // before READY has released the sound stream. Unlocked, it then follows the bin's state.
    gst_element_set_locked_state(sink, TRUE);
    gst_element_set_state(sink, GST_STATE_READY);
    gst_element_set_locked_state(sink, FALSE);
    gst_element_sync_state_with_parent(sink);
    return true;
}

void Chain::onDecodedPad(GstElement*, GstPad* pad, gpointer self)
{
    auto* chain = static_cast<Chain*>(self);
    auto sink = gst_ptr<GstPad>::adopt(gst_element_get_static_pad(chain->convert_.get(), "sink"));
    // The converter has one input, so the first decoded pad takes it and further pads stay
    // unlinked.
    if (!gst_pad_is_linked(sink.get()))
        gst_pad_link(pad, sink.get());
}

void Chain::onDeepElementAdded(GstBin*, GstBin*, GstElement* element, gpointer self)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory)
        return;
    const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    // Codec/Decoder/Video matches, for example, while a parser's class does not.
    if (!klass || !strstr(klass, "Decoder"))
        return;
    auto* chain = static_cast<Chain*>(self);
    std::lock_guard lock(chain->mutex_);
    if (chain->decoderName_.isEmpty())
        chain->decoderName_ = QString::fromUtf8(
            gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME));
}

void Chain::onOverrun(GstElement*, gpointer self)
{
    auto* chain = static_cast<Chain*>(self);
    // The chains of a file share this flag, so only the queue that turns it from false to true
    // posts a message.
    if (!chain->notices_.saturated.exchange(true))
        chain->notices_.wake();
}

GstPadProbeReturn Chain::onInputEvent(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    auto* chain = static_cast<Chain*>(self);
    switch (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info))) {
    case GST_EVENT_EOS:
        // Set before the wake-up, so that the woken thread sees it. The probe sits ahead of the
        // queue: the input has ended, though queued data may still be playing.
        chain->ended_ = true;
        chain->notices_.wake();
        break;
    case GST_EVENT_FLUSH_STOP:
        chain->ended_ = false;
        break;
    default:
        break;
    }
    return GST_PAD_PROBE_OK;
}

} // namespace graph::detail
