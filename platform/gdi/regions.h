#pragma once
// Regions: sets of pixels in a window's client coordinates, right and bottom edges excluded.
#include <QRegion>

#include "platform/gdi/handles.h"

namespace gdi {

struct RECT {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// CombineRgn modes.
inline constexpr int32_t RGN_AND = 1;
inline constexpr int32_t RGN_OR = 2;
inline constexpr int32_t RGN_XOR = 3;
inline constexpr int32_t RGN_DIFF = 4;
inline constexpr int32_t RGN_COPY = 5;
// Region kinds returned by CombineRgn and GetRgnBox.
inline constexpr int32_t RGN_ERROR = 0;
inline constexpr int32_t NULLREGION = 1;
inline constexpr int32_t SIMPLEREGION = 2;
inline constexpr int32_t COMPLEXREGION = 3;

HRGN CreateRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
HRGN CreateRectRgnIndirect(const RECT& rect);
// The rectangle (x1, y1)-(x2, y2) with corners rounded by ellipses `width` x `height` pixels.
HRGN CreateRoundRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height);
// dest = src1 <mode> src2 (src2 unused for RGN_COPY); dest may be one of the sources.
int32_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int32_t mode);
// The bounding rectangle (all 0 for an empty region).
int32_t GetRgnBox(HRGN region, RECT* rect);
BOOL PtInRegion(HRGN region, int32_t x, int32_t y);

// The pixels of a region (an empty region for a handle that names none).
QRegion RegionOf(HRGN region);

} // namespace gdi
