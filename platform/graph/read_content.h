#pragma once
// A file's content as the length readers see it: read piece by piece, from any offset.
#include <cstdint>
#include <functional>

#include <QByteArray>

namespace graph::detail {

// Up to `length` bytes of the content from `offset` (fewer at its end, none on failure).
using ReadContent = std::function<QByteArray(uint64_t offset, uint64_t length)>;

} // namespace graph::detail
