#pragma once
// Logical fonts in the shape the program fills: a height in pixels (positive: the cell height,
// negative: the character height), a weight, styles and a face name.
#include <QFont>

#include "platform/gdi/handles.h"

namespace gdi {

inline constexpr int LF_FACESIZE = 32;
inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;

struct LOGFONT {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {}; // UTF-8, NUL-terminated
};

// Stores a face name into lfFaceName (cut to fit, on a character boundary, with its NUL).
void SetFaceName(LOGFONT& font, const QString& face);
QString FaceName(const LOGFONT& font);

// A font for the logical font; an empty face name gives the default sans face, a height of 0
// the default size.
HFONT CreateFontIndirectA(const LOGFONT& font);
// The Qt font a font handle draws with (the default font for an unknown handle).
QFont FontOf(HFONT font);

} // namespace gdi
