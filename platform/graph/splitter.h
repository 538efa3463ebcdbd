#pragma once
// Which splitter a file goes through, what its outputs are called and in which order its pins
// are listed.
#include <gst/gst.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/graph/gst_ptr.h"

namespace graph::detail {

enum class SplitterKind { Avi, Mpeg, Wave, Other };
enum class StreamKind { Video, Audio, Other };

struct SplitterChoice {
    std::string factory;  // the GStreamer element that splits the file
    QString name;         // the filter's name in the graph
    SplitterKind kind;
};

// The splitter for a file of type `caps` (as found by type finding); none when no splitter or
// parser of the registry accepts it.
std::optional<SplitterChoice> chooseSplitter(const GstCaps* caps);

// The best-ranked element of the registry of `type` (decoders, parsers...) whose input accepts
// `caps`; none when there is none. Any thread.
std::optional<SplitterChoice> bestFromRegistry(const GstCaps* caps, GstElementFactoryListType type);

// The best ranked factory of `type` that takes `caps` (and, where given, `suits`), or none.
gst_ptr<GstElementFactory> bestFactory(const GstCaps* caps, GstElementFactoryListType type,
                                       const std::function<bool(GstElementFactory*)>& suits = {});

// Video, sound or anything else, from a splitter output's caps (or its template, or its name).
StreamKind streamKindOf(GstPad* pad);

// Whether a splitter of this kind plays an output that comes after `earlier` outputs of the
// same kind: the MPEG splitter and the wave parser have one video and one audio output at most.
bool playsOutput(SplitterKind kind, int earlierOfSameKind);

struct OutputDesc {
    StreamKind kind;
    QString padName;  // the GStreamer pad's own name
};

// The pin names of a splitter's video and sound outputs, given in the order they appeared. The AVI splitter
// numbers its outputs "Stream 00", "Stream 01", ... video first, then sound, each in file order;
// the MPEG splitter calls them "Video" and "Audio", the wave parser "Output"; any other splitter
// keeps the pads' own names.
std::vector<QString> outputPinNames(SplitterKind kind, const std::vector<OutputDesc>& outputs);

// The order in which the splitter lists its outputs, as indices into `names` (the names given
// by outputPinNames): from the highest-numbered output down.
std::vector<size_t> outputPinOrder(SplitterKind kind, const std::vector<QString>& names);

} // namespace graph::detail
