#pragma once
// GStreamer is started once, by the first thing of the graph layer that needs it.

namespace graph::detail {

// Starts GStreamer if it is not yet running; fails with graph::Error when it cannot start.
void ensureGStreamer();

} // namespace graph::detail
