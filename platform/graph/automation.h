#pragma once
// The filter graph that plays and analyses media, seen through its automation views.
//
// A FilgraphManager is a new, empty graph (one GStreamer pipeline). Every view below is a
// reference to that graph, made from any other view of it, the way one interface is taken from
// another:
//
//     graph::IMediaControl Media_Control = graph::FilgraphManager();
//     Media_Control.RenderFile(path);
//     graph::IMediaPosition Media_Position = Media_Control;
//     ...
//     Media_Position.reset(); Media_Control.reset();   // the last reference ends the pipeline
//
// Filters and pins (IFilterInfo, IPinInfo) do not keep their graph alive: once every view of
// the graph is released they fail with ErrGraphReleased.
//
// Every call comes from the UI thread (an AnalysisGraph's from the thread that uses it). A failing call throws graph::Error, the program's
// runtime::Failure, with one of the numbers of graph_error.h.
#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "platform/forms/handles.h"
#include "platform/graph/graph_error.h"

namespace graph {

namespace detail {
class Graph;
struct Pin;
struct Filter;
} // namespace detail

// A filter or pin of a graph. It does not keep its graph alive: once the graph is released, its
// members fail with ErrGraphReleased.
template <class Part>
class PartRef {
public:
    explicit operator bool() const { return !part_.expired(); }
    void reset() { part_.reset(); }
    bool operator==(const PartRef& other) const { return part_.lock() == other.part_.lock(); }

protected:
    PartRef() = default;
    explicit PartRef(std::weak_ptr<Part> part) : part_(std::move(part)) {}
    std::shared_ptr<Part> lock() const;
    std::weak_ptr<Part> part_;
};

// A pin of a filter: the splitter's outputs ("Stream 00", "Stream 01", ... on the "AVI
// Splitter"; "Video" and "Audio" on the "MPEG-I Stream Splitter") and the inputs of the chains
// they feed.
class IPinInfo : public PartRef<detail::Pin> {
public:
    IPinInfo() = default;

    QString Name() const;
    // The pin at the other end of this pin's connection; fails when the pin is not connected.
    IPinInfo ConnectedTo() const;
    // Connects this splitter output to `other`, a stream's input pin taken from ConnectedTo when
    // the graph was built (or the other way round); the stream plays again at once.
    void Connect(const IPinInfo& other) const;
    // Takes the stream behind this pin out of the graph: it is neither heard nor waited for.
    void Disconnect() const;

private:
    friend class IFilterInfo;
    using PartRef::PartRef;
};

// A filter of the graph: the file source (named after the file), the splitter or parser ("AVI
// Splitter", "MPEG-I Stream Splitter", "Wave Parser", or a name of its own), the decoders, and
// the renderers ("Video Renderer", one "Default DirectSound Device" per audio stream).
class IFilterInfo : public PartRef<detail::Filter> {
public:
    IFilterInfo() = default;

    QString Name() const;
    // The filter's pins. On the AVI splitter: the audio outputs from the highest number down,
    // then "Stream 00", then its input.
    std::vector<IPinInfo> Pins() const;
    // The pin of that exact name; fails when the filter has none.
    IPinInfo FindPin(const QString& name) const;

private:
    friend class IMediaControl;
    using PartRef::PartRef;
};

// A reference to one graph; each view below is one.
class GraphRef {
public:
    GraphRef() = default;
    explicit operator bool() const { return graph_ != nullptr; }
    // Releases this reference; the graph ends with its last reference.
    void reset() { graph_.reset(); }
    bool operator==(const GraphRef& other) const { return graph_ == other.graph_; }

protected:
    explicit GraphRef(std::shared_ptr<detail::Graph> graph) : graph_(std::move(graph)) {}
    detail::Graph& graph() const;  // fails with ErrNoGraph on an empty reference
    std::shared_ptr<detail::Graph> graph_;
};

// A new, empty filter graph.
class FilgraphManager : public GraphRef {
public:
    FilgraphManager();
};

// A new, empty graph that only analyses: RenderFile builds each file's source and splitter and,
// for each stream, what tells its kind and size (a parser, no decoder), and stands ready without
// playing anything. FilterCollection lists the same filters as a playback graph of the file
// ("Video Renderer", "Default DirectSound Device"... with nothing rendering behind them);
// Duration, VideoWidth and VideoHeight read as there. Unlike every other graph it may be made,
// used and released on any thread, one thread at a time.
class AnalysisGraph : public GraphRef {
public:
    AnalysisGraph();
};

class IMediaControl : public GraphRef {
public:
    IMediaControl() = default;
    IMediaControl(const GraphRef& other) : GraphRef(other) {}

    // Builds the graph for a media file and returns once it is ready to play, paused at the
    // start; on a graph already built, adds the file's chain (an associated sound) to it, on the
    // same clock and at the position in play. Fails (within a few seconds at most) on a file that
    // is missing, that is no medium, that is damaged or that does not become ready.
    void RenderFile(const QString& path) const;
    void Run() const;
    void Pause() const;
    // Stops playback; the graph stays built and keeps its position.
    void Stop() const;
    // The graph's filters, file by file: source, splitter, then each stream's filters.
    std::vector<IFilterInfo> FilterCollection() const;
};

class IMediaPosition : public GraphRef {
public:
    IMediaPosition() = default;
    IMediaPosition(const GraphRef& other) : GraphRef(other) {}

    // Seconds; fails when the graph cannot tell the length of its media.
    double Duration() const;
    // Seconds; at the end of the media it reads as Duration.
    double CurrentPosition() const;
    // A flushing, accurate seek; returns once the graph shows the new position.
    void CurrentPosition(double seconds) const;
};

class IBasicAudio : public GraphRef {
public:
    IBasicAudio() = default;
    IBasicAudio(const GraphRef& other) : GraphRef(other) {}

    // Hundredths of a decibel, -10000 (silence) to 0 (full volume), for every sound of the graph.
    int32_t Volume() const;
    void Volume(int32_t hundredthsOfDb) const;
};

class IBasicVideo : public GraphRef {
public:
    IBasicVideo() = default;
    IBasicVideo(const GraphRef& other) : GraphRef(other) {}

    // The native size of the video in pixels; fails on a graph without video.
    int32_t VideoWidth() const;
    int32_t VideoHeight() const;
};

class IVideoWindow : public GraphRef {
public:
    IVideoWindow() = default;
    IVideoWindow(const GraphRef& other) : GraphRef(other) {}

    // Accepted and kept; the surface is always a child of its owner.
    void WindowStyle(int32_t style) const;
    int32_t WindowStyle() const;
    // The window (a form's handle) in which the video is drawn, as a child surface; 0 for none.
    void Owner(forms::HWND owner) const;
    forms::HWND Owner() const;
    // The surface's place and size in its owner, in pixels; the native video size at first.
    void Left(int32_t pixels) const;
    int32_t Left() const;
    void Top(int32_t pixels) const;
    int32_t Top() const;
    void Width(int32_t pixels) const;
    int32_t Width() const;
    void Height(int32_t pixels) const;
    int32_t Height() const;
    // Hides (true) or shows (false) the mouse pointer over the video.
    void HideCursor(bool hide) const;
};

} // namespace graph
