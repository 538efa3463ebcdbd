#pragma once
// The file source of a branch and what kind of file it reads, found before any pipeline runs.
#include <optional>
#include <vector>

#include <QString>

#include "platform/graph/gst_ptr.h"
#include "platform/graph/wav_length.h"

namespace graph::detail {

// A file source for `path`, started, so that the file's type can be read from it at once. The
// file is opened once, without waiting, and read through that descriptor only. Fails with
// graph::Error when the file is missing, not a plain file, or cannot be read; the failure's
// cause says what the system answered or what stands there.
gst_ptr<GstElement> openSource(const QString& path);

struct MediaType {
    gst_ptr<GstCaps> caps;  // what the file holds, inside any tags
    // The tag readers the file is read through (ID3 at either end, APE...), the first fed by the
    // source, each by the one before; linked and started. The splitter reads from the last one.
    std::vector<gst_ptr<GstElement>> tagReaders;
};

// The type of what `source` (in `bin`) reads, read through any tags at the start and end of the
// file, whose readers are put in `bin` too; empty caps when the file is of no type GStreamer knows.
MediaType findMediaType(GstBin* bin, GstElement* source, const QString& path);

// The element whose "src" pad gives the file's content to the splitter.
GstElement* contentOf(const MediaType& type, GstElement* source);

// The exact length in nanoseconds of a plain MPEG audio file whose length GStreamer could only
// estimate (a variable bit rate without an index frame), counted frame by frame between the tags;
// -1 for any other file.
gint64 countedLength(const MediaType& type, GstElement* source);

// The blocks of an IMA or MS ADPCM wave file, whose length and times the wave parser gets wrong
// (the blocks give both); none for any other file.
std::optional<WaveBlocks> compressedWaveBlocksOf(const MediaType& type, GstElement* source);

// Stops the source and the tag readers of a file that is not rendered after all.
void closeSource(GstElement* source, const MediaType& type = {});

// The file read by `source` is an AVI file whose header announces more data than the file holds
// (a copy cut short).
bool isTruncatedAvi(GstElement* source);

} // namespace graph::detail
