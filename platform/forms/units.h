#pragma once
// Units and colours of the toolkit: windows are placed in twips, controls in pixels, with a
// fixed 15 twips per pixel whatever the display; colours are RGB numbers with red in the low
// byte.
#include <cstdint>

class QColor;

namespace forms {

inline constexpr int TwipsPerPixel = 15;

// Pixels <-> twips (single precision, as the windows compute with them).
inline constexpr float ToTwips(double pixels) { return static_cast<float>(pixels * TwipsPerPixel); }
inline constexpr float ToPixels(double twips) { return static_cast<float>(twips / TwipsPerPixel); }
// A coordinate rounded to a whole pixel (nearest, halves to even).
int WholePixels(double pixels);

// Mouse buttons and shift states delivered by the mouse events.
inline constexpr int16_t vbLeftButton = 1;
inline constexpr int16_t vbRightButton = 2;
inline constexpr int16_t vbMiddleButton = 4;
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;

// Colours: 0x00BBGGRR.
inline constexpr int32_t RGB(int red, int green, int blue)
{
    return static_cast<int32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline constexpr int32_t vbBlack = 0x000000;
inline constexpr int32_t vbWhite = 0xFFFFFF;
QColor ToQColor(int32_t rgb);
int32_t FromQColor(const QColor& colour);

// Label and picture looks.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;
inline constexpr int vbTransparent = 0; // BackStyle
inline constexpr int vbOpaque = 1;
inline constexpr int vbBSNone = 0;      // BorderStyle
inline constexpr int vbFixedSingle = 1;

// ZOrder positions.
inline constexpr int vbBringToFront = 0;
inline constexpr int vbSendToBack = 1;

// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

} // namespace forms
