#pragma once
// Shared by the two playlist targets: the running program with its playlist window, and one
// input loaded as a playlist file and checked.
#include <cstddef>
#include <cstdint>

namespace playlist_harness {

// Once per process: the program's folder (its files, its skin, a subtitle file "a.sub" and, when
// `withMedia`, the medium "a.wav" of a tenth of a second of silence in the folder and in the CD
// folders "cd1" and "cd2"), then the start-up.
void startProgram(bool withMedia);

// Any bytes as a playlist file (lvx or M3U, as its first line says), loaded into the running
// program: the reader returns, the list and its records agree, and a list it loaded is saved and
// read back to the same entries (or refused whole when a value holds a line break).
void loadAndCheck(const uint8_t* data, size_t size);

} // namespace playlist_harness
