#pragma once
// A source element that reads a plain file through a descriptor opened and checked beforehand,
// at any offset: pulled from by type finding, tag readers and splitters, or pushing after a seek.
// Nothing is opened by name again, so whatever is put at the path afterwards is never read.
#include <gst/gst.h>

#include "platform/graph/gst_ptr.h"
#include "platform/text/file_descriptor.h"

namespace graph::detail {

// A source reading `file` (open for reading, blocking, on a plain file). The element owns the
// descriptor and closes it when it is finalised.
gst_ptr<GstElement> descriptorSource(text::FileDescriptor file);

} // namespace graph::detail
