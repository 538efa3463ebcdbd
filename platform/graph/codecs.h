#pragma once
// Which decoder and which parser the registry holds for a stream, looked up once for each kind
// of stream. Any thread.
#include <gst/gst.h>

#include <optional>
#include <string>

#include <QString>

namespace graph::detail {

// The name of the decoder that the playback chain would take first for a stream of `caps`: empty
// for a raw stream, which needs none; no value when no decoder reads it.
std::optional<QString> decoderFor(const GstCaps* caps);

// The factory of the parser that the playback chain would put before the decoder; no value when
// the stream needs none.
std::optional<std::string> parserFor(const GstCaps* caps);

} // namespace graph::detail
