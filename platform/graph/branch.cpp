/*
 * Builds and runs the part of the pipeline that plays one media file. The constructor opens the
 * source, finds its type and picks a splitter; attach then joins the bin to the pipeline, and
 * addOutput builds a chain for each video or sound output that plays. Outputs can appear on a
 * streaming thread, so their list is kept under the mutex, and notices_ is woken once one is
 * stored or the splitter reports its last. Later, unlink and link take a chain out of the running
 * bin and put it back, and an output that feeds no chain has its data dropped.
 */
#include "platform/graph/branch.h"

#include "platform/graph/graph_error.h"
#include "platform/graph/media_source.h"

namespace graph::detail {
namespace {

// Reads the pad templates of the element's class, not its pads, so the answer is known before any
// data has flowed. Request pads count as well as sometimes pads.
bool hasSometimesOutputs(GstElement* element)
{
    for (const GList* t = gst_element_class_get_pad_template_list(GST_ELEMENT_GET_CLASS(element)); t; t = t->next) {
        auto* templ = GST_PAD_TEMPLATE(t->data);
        if (GST_PAD_TEMPLATE_DIRECTION(templ) == GST_PAD_SRC && GST_PAD_TEMPLATE_PRESENCE(templ) != GST_PAD_ALWAYS)
            return true;
    }
    return false;
}

// Drops an unconnected output's data. Its sticky events (stream start, caps, segment) stay on
// the pad, unsent, so that a chain connected later receives them first.
GstPadProbeReturn dropUnconnected(GstPad*, GstPadProbeInfo* info, gpointer)
{
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM
        && GST_EVENT_IS_STICKY(GST_PAD_PROBE_INFO_EVENT(info)))
        return GST_PAD_PROBE_PASS;
    // A dropped buffer still counts as a successful push, so an output without a chain does not
    // stop the splitter with a not-linked result.
    return GST_PAD_PROBE_DROP;
}

// Returning OK leaves a blocking probe in place: the streaming thread waits at the pad until link
// removes the probe.
GstPadProbeReturn holdData(GstPad*, GstPadProbeInfo*, gpointer) { return GST_PAD_PROBE_OK; }

[[noreturn]] void cannotRender(const QString& path, const QString& why)
{
    throw Error(ErrCannotRender, QStringLiteral("%1 cannot be played: %2").arg(path, why));
}

} // namespace

Branch::Branch(const QString& path, const ChainSetup& setup) : path_(path), setup_(setup)
{
    notices_.pipeline = setup.pipeline;
    source_ = openSource(path);
    if (isTruncatedAvi(source_.get())) {
        // The destructor does not run when a constructor throws, so the source is closed by hand
        // before the failure is raised.
        closeSource(source_.get());
        cannotRender(path, QStringLiteral("the file is incomplete."));
    }
    bin_ = gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr))));
    gst_bin_add(GST_BIN(bin_.get()), source_.get());
    const MediaType type = findMediaType(GST_BIN(bin_.get()), source_.get(), path);
    std::optional<SplitterChoice> choice = chooseSplitter(type.caps.get());
    if (choice)
        splitter_ = makeElement(choice->factory.c_str());
    if (!choice || !splitter_) {
        closeSource(source_.get(), type);
        cannotRender(path, type.caps ? QStringLiteral("no filter can read this kind of file.")
                                     : QStringLiteral("it is not a medium."));
    }
    choice_ = *choice;
    fixedOutputs_ = !hasSometimesOutputs(splitter_.get());
    content_ = gst_ptr<GstElement>::ref(contentOf(type, source_.get()));
    // An ADPCM wave file's length and times come from its blocks, an MPEG audio file's length may
    // have to be counted: each file's header is read once, here.
    if (const std::optional<WaveBlocks> blocks = compressedWaveBlocksOf(type, source_.get())) {
        countedLength_ = blocks->length;
        waveTimeline_ = std::make_unique<WaveTimeline>(splitter_.get(), *blocks);
    } else {
        countedLength_ = countedLength(type, source_.get());
    }
    gst_bin_add(GST_BIN(bin_.get()), splitter_.get());
    gst_element_link(content_.get(), splitter_.get());
}

// The signal handlers carry a bare pointer to this branch, so they go first; the bin is then
// stopped before the chains and the mutex are destroyed.
Branch::~Branch()
{
    if (splitter_)
        g_signal_handlers_disconnect_by_data(splitter_.get(), this);
    if (bin_)
        gst_element_set_state(bin_.get(), GST_STATE_NULL);
}

// The handlers are connected before the existing pads are walked, and both come before the bin
// joins the pipeline, so no output that appears once data flows is missed.
void Branch::attach()
{
    g_signal_connect(splitter_.get(), "pad-added", G_CALLBACK(&Branch::onPadAdded), this);
    g_signal_connect(splitter_.get(), "no-more-pads", G_CALLBACK(&Branch::onNoMorePads), this);
    // Parsers such as the wave parser have their output from the start.
    GstIterator* it = gst_element_iterate_src_pads(splitter_.get());
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        addOutput(GST_PAD(g_value_get_object(&item)));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);

    gst_bin_add(GST_BIN(setup_.pipeline), bin_.get());
    gst_element_sync_state_with_parent(bin_.get());
}

void Branch::remove()
{
    // With its state locked, the bin cannot be started again by a state change of the pipeline
    // between the stop and the removal.
    gst_element_set_locked_state(bin_.get(), TRUE);
    gst_element_set_state(bin_.get(), GST_STATE_NULL);
    if (GST_OBJECT_PARENT(bin_.get()))
        gst_bin_remove(GST_BIN(setup_.pipeline), bin_.get());
}

bool Branch::announced() const
{
    if (fixedOutputs_ || noMorePads_ || notices_.saturated)
        return true;
    // A file whose video chain has ended while its sound chain still runs is not announced; once
    // both have ended it is. With no linked chain at all the answer stays false.
    std::lock_guard lock(mutex_);
    bool anyChain = false;
    for (const auto& o : outputs_) {
        if (o->linked && !o->linked->ended())
            return false;
        anyChain = anyChain || o->linked;
    }
    return anyChain;
}

// The pointers stay valid as long as the branch: outputs are never erased, and growth of the
// vector moves only the owning pointers.
std::vector<Output*> Branch::outputs() const
{
    std::lock_guard lock(mutex_);
    std::vector<Output*> list;
    for (const auto& o : outputs_)
        if (o->listed)
            list.push_back(o.get());
    return list;
}

void Branch::onPadAdded(GstElement*, GstPad* pad, gpointer self) { static_cast<Branch*>(self)->addOutput(pad); }

void Branch::onNoMorePads(GstElement*, gpointer self)
{
    auto* branch = static_cast<Branch*>(self);
    branch->noMorePads_ = true;
    branch->notices_.wake();
}

void Branch::addOutput(GstPad* pad)
{
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    auto output = std::make_unique<Output>();
    output->pad = gst_ptr<GstPad>::ref(pad);
    output->kind = streamKindOf(pad);
    output->padName = QString::fromUtf8(GST_PAD_NAME(pad));
    bool plays = false;
    {
        std::lock_guard lock(mutex_);
        if (output->kind != StreamKind::Other) {
            int& seen = output->kind == StreamKind::Video ? videoSeen_ : audioSeen_;
            // The count of earlier outputs of the same kind is passed on, then raised: the first
            // sound output asks with 0, the second with 1, whether or not it plays.
            plays = playsOutput(choice_.kind, seen++);
        }
    }
    // The pins are the outputs that play: every video and sound output, but only the first of
    // each on the MPEG splitter and the wave parser. Other outputs (subtitles...) are dropped.
    output->listed = plays;
    if (plays) {
        output->chain = std::make_unique<Chain>(output->kind, setup_, notices_, pad);
        // A chain without an input is discarded, but the output stays listed: its pin exists while
        // its data is dropped.
        if (!output->chain->input())
            output->chain.reset();
    }
    if (output->chain) {
        Chain& chain = *output->chain;
        gst_bin_add(GST_BIN(bin_.get()), chain.bin());
        // The chain is brought to the bin's state before it is linked, since pads of a stopped
        // element refuse data.
        gst_element_sync_state_with_parent(chain.bin());
        gst_pad_link(pad, chain.input());
        output->linked = &chain;
    } else {
        dropData(*output);
    }
    {
        std::lock_guard lock(mutex_);
        outputs_.push_back(std::move(output));
    }
    notices_.wake();
}

void Branch::dropData(Output& output)
{
    // One probe at most: a second would overwrite the stored id, and the first could no longer be
    // removed.
    if (!output.dropProbe)
        output.dropProbe = gst_pad_add_probe(output.pad.get(), GST_PAD_PROBE_TYPE_DATA_DOWNSTREAM,
                                             &dropUnconnected, nullptr, nullptr);
}

void Branch::unlink(Output& output)
{
    Chain* chain = std::exchange(output.linked, nullptr);
    if (!chain)
        return;
    // Dropping starts before the pads are parted, so the splitter never pushes into an unconnected
    // pad. The chain itself stays owned by its output, ready for link.
    dropData(output);
    // Flushing the chain first releases the splitter if it waits on the chain's full queue and
    // the chain's own thread if it waits in the renderer.
    gst_pad_send_event(chain->input(), gst_event_new_flush_start());
    gst_pad_unlink(output.pad.get(), chain->input());
    gst_element_set_locked_state(chain->bin(), TRUE);
    gst_element_set_state(chain->bin(), GST_STATE_NULL);
    gst_bin_remove(GST_BIN(bin_.get()), chain->bin());
}

void Branch::link(Output& output, Chain& chain, const std::function<void()>& flush)
{
    GstPad* pad = output.pad.get();
    // The hold covers the gap between removing the drop probe and linking the pads; nothing passes
    // until the chain is joined.
    const gulong hold = gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, &holdData, nullptr, nullptr);
    if (output.dropProbe)
        gst_pad_remove_probe(pad, std::exchange(output.dropProbe, 0));
    flush();
    // Undoes the lock set by unlink, so that the chain follows the bin's state changes again.
    gst_element_set_locked_state(chain.bin(), FALSE);
    gst_bin_add(GST_BIN(bin_.get()), chain.bin());
    gst_element_sync_state_with_parent(chain.bin());
    gst_pad_link(pad, chain.input());
    gst_pad_remove_probe(pad, hold);
    output.linked = &chain;
}

void Branch::setGain(double gain)
{
    std::lock_guard lock(mutex_);
    // Goes by chain, not linked, so a chain taken out for now has the current gain when it
    // returns.
    for (const auto& o : outputs_)
        if (o->chain)
            o->chain->setGain(gain);
}

bool Branch::reopenSoundOutputs()
{
    std::lock_guard lock(mutex_);
    bool any = false;
    for (const auto& o : outputs_)
        if (o->linked && o->linked->reopenSoundOutput())
            any = true;
    return any;
}

gint64 Branch::duration() const
{
    if (countedLength_ > 0)
        return countedLength_;
    gint64 d = -1;
    return gst_element_query_duration(bin_.get(), GST_FORMAT_TIME, &d) ? d : -1;
}

gint64 Branch::estimatedDuration() const
{
    gint64 bytes = -1, time = -1;
    // For example, 160000 bytes at a rate of 16000 bytes a second convert to 10 seconds, returned
    // in nanoseconds.
    if (gst_element_query_duration(content_.get(), GST_FORMAT_BYTES, &bytes)
        && gst_element_query_convert(splitter_.get(), GST_FORMAT_BYTES, bytes, GST_FORMAT_TIME, &time))
        return time;
    return -1;
}

} // namespace graph::detail
