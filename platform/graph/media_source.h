#pragma once
// The file source of a branch and what kind of file it reads, found before any pipeline runs.
#include <QString>

#include "platform/graph/gst_ptr.h"

namespace graph::detail {

// A file source for `path`, started, so that the file's type can be read from it at once.
// Fails with graph::Error when the file is missing, not a plain file, or cannot be read.
gst_ptr<GstElement> openSource(const QString& path);

struct MediaType {
    gst_ptr<GstCaps> caps;  // what the file holds, after any leading tag
    bool tagged = false;    // an ID3 tag comes first and needs a tag reader
};

// The type of what `source` reads; empty caps when the file is of no type GStreamer knows.
MediaType findMediaType(GstElement* source, const QString& path);

// An AVI file whose header announces more data than the file holds (a copy cut short).
bool isTruncatedAvi(const QString& path);

} // namespace graph::detail
