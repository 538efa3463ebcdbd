#pragma once
// Device contexts of windows: the font selected into them (the window's own font until one is
// selected), their resolution (always 96 dots per inch), and paths made of text outlines.
#include <QString>

#include "platform/gdi/handles.h"

namespace gdi {

inline constexpr int32_t LOGPIXELSX = 88;
inline constexpr int32_t LOGPIXELSY = 90;

// The device context of a window (the same number for the same window); 0 for an unknown window.
HDC GetDC(HWND window);
int32_t ReleaseDC(HWND window, HDC dc);
// Selects a font into the context and returns the one selected before (0: the window's own).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int32_t GetDeviceCaps(HDC dc, int32_t index);
// Copies the face name of the selected font into `buffer` (at most count - 1 characters and a
// NUL) and returns the number of characters copied (0 on failure).
int32_t GetTextFaceA(HDC dc, int32_t count, char* buffer);
// The face name of the selected font.
QString TextFace(HDC dc);

// Paths: between BeginPath and EndPath, TextOutA adds the outlines of its text (the first
// `count` characters) with the top-left corner of the text's cell at (x, y) instead of drawing.
BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL TextOutA(HDC dc, int32_t x, int32_t y, const QString& text, int32_t count);
// The region inside the path ended by EndPath (letters' holes left out), within the window's
// rectangle; the path is used up.
HRGN PathToRegion(HDC dc);

} // namespace gdi
