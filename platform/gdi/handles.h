#pragma once
// GDI objects (regions, fonts) and device contexts are opaque numbers to the program; the layer
// keeps the object each number stands for. Numbers are never reused within a run.
#include <cstdint>

#include "platform/forms/handles.h"

namespace gdi {

using forms::HWND;
using HGDIOBJ = std::intptr_t;
using HRGN = HGDIOBJ;
using HFONT = HGDIOBJ;
using HDC = std::intptr_t;
using BOOL = int32_t;

// Deletes a region or a font; 0 when the handle names none (already deleted, owned by a
// window, or never made).
BOOL DeleteObject(HGDIOBJ object);
// The number of regions and fonts alive (tests check that nothing leaks).
int LiveObjects();

} // namespace gdi
