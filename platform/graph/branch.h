#pragma once
// One file rendered into the graph: its source, the splitter chosen by the file's type, and a
// chain for each video and sound output, linked on the streaming thread as the outputs appear.
// The branch lives in a bin of its own inside the pipeline.
#include <gst/gst.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QString>

#include "platform/graph/chain.h"
#include "platform/graph/gst_ptr.h"
#include "platform/graph/splitter.h"
#include "platform/graph/wav_timeline.h"

namespace graph::detail {

// One output of the splitter that the graph lists as a pin.
struct Output {
    gst_ptr<GstPad> pad;
    StreamKind kind;
    QString padName;
    std::unique_ptr<Chain> chain;  // the chain built for it (video and sound)
    // The chain it feeds now: set before the output is listed (under the branch's mutex), then
    // read and changed on the UI thread only.
    Chain* linked = nullptr;
    gulong dropProbe = 0;          // while it feeds none, its data is dropped here
    bool listed = true;            // one of the splitter's pins (else its data is dropped)
};

class Branch {
public:
    // Opens the file and decides its splitter (on the graph's thread). Fails with graph::Error
    // when the file is missing, damaged or of no type the graph can split.
    Branch(const QString& path, const ChainSetup& setup);
    ~Branch();
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;

    const QString& path() const { return path_; }
    const SplitterChoice& splitter() const { return choice_; }

    // Puts the branch into the pipeline, at the pipeline's state.
    void attach();
    // Takes it out again, stopped.
    void remove();

    // The splitter has shown all the outputs it will show before playback: it said so, it has
    // only fixed outputs, it has read as far ahead as the queues allow, or its streams ended.
    bool announced() const;
    // The splitter said it has shown all its outputs.
    bool allOutputsShown() const { return fixedOutputs_ || noMorePads_; }
    // The outputs listed as pins so far, in the order they appeared.
    std::vector<Output*> outputs() const;

    // Takes the chain fed by `output` out of the pipeline; `output` then feeds nothing.
    void unlink(Output& output);
    // Puts `chain` (one of this branch's, fed by nothing) back and feeds it from `output`.
    // `flush` (a flushing seek) runs while the output is held, before the chain is joined: the
    // chain then starts with the data after the seek, and sees no flush before its first data.
    void link(Output& output, Chain& chain, const std::function<void()>& flush);
    void setGain(double gain);
    // Opens the sound outputs of the chains it feeds afresh (see Chain::reopenSoundOutput);
    // false when none has one.
    bool reopenSoundOutputs();
    // The length of the file: counted before playing where GStreamer's would be an estimate that
    // moves or is wrong (see countedLength and compressedWaveBlocksOf), else as the branch's renderers report it; -1 while unknown.
    gint64 duration() const;
    // The length of the file worked out from its size and the splitter's bit rate, or -1.
    gint64 estimatedDuration() const;

private:
    static void onPadAdded(GstElement* splitter, GstPad* pad, gpointer self);
    static void onNoMorePads(GstElement* splitter, gpointer self);
    void addOutput(GstPad* pad);  // any thread
    void dropData(Output& output);

    QString path_;
    SplitterChoice choice_;
    ChainSetup setup_;
    ChainNotices notices_;
    gst_ptr<GstElement> bin_, source_, splitter_;
    gst_ptr<GstElement> content_;  // what the splitter reads from: the source, or its last tag reader
    gint64 countedLength_ = -1;
    std::unique_ptr<WaveTimeline> waveTimeline_;  // IMA and MS ADPCM wave files: on their blocks' time
    bool fixedOutputs_ = false;
    std::atomic<bool> noMorePads_{false};
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Output>> outputs_;
    int videoSeen_ = 0, audioSeen_ = 0;
};

} // namespace graph::detail
