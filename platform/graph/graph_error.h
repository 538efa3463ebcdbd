#pragma once
// The failure a graph call reports to its caller: a runtime failure with a number and a
// description, like every other failure of the program.
#include <cstdint>

#include "platform/runtime/failure.h"

namespace graph {

using Error = runtime::Failure;

// Numbers of the failures the graph reports.
inline constexpr int32_t ErrFileNotFound = runtime::ErrFileNotFound;  // no file at that path
inline constexpr int32_t ErrInvalidArgument = runtime::ErrInvalidCall; // a volume above 0 dB...
inline constexpr int32_t ErrCannotRender = 1460;   // the file is no medium the graph can play
inline constexpr int32_t ErrRenderTimeout = 1461;  // the graph was not ready within its bound
inline constexpr int32_t ErrStreamFailed = 1462;   // playback stopped on a broken stream
inline constexpr int32_t ErrNoVideo = 1463;        // a video member on a graph without video
inline constexpr int32_t ErrNotConnected = 1464;   // ConnectedTo of an unconnected pin
inline constexpr int32_t ErrAlreadyConnected = 1465;
inline constexpr int32_t ErrCannotConnect = 1466;  // a connection the graph cannot make
inline constexpr int32_t ErrPinNotFound = 1467;    // FindPin of a name the filter has not
inline constexpr int32_t ErrGraphReleased = 1468;  // a filter or pin of a graph that is gone
inline constexpr int32_t ErrNoGraph = 91;          // a member called through an empty reference

} // namespace graph
