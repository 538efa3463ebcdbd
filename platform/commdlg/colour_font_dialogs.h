#pragma once
// The colour and font dialogs in the shape the program's dialog object fills: a structure that
// the caller fills, a call that shows the dialog and writes the choice back into it. The dialogs
// are Qt's own, shown through forms::dialogHandler() so that tests can answer them. Colours are
// RGB numbers with red in the low byte.
#include <array>
#include <cstdint>

#include <QString>

#include "platform/forms/handles.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/fonts.h"

namespace commdlg {

// Flags of the colour dialog.
inline constexpr std::int32_t CC_RGBINIT = 0x1;         // start on rgbResult
inline constexpr std::int32_t CC_FULLOPEN = 0x2;
inline constexpr std::int32_t CC_PREVENTFULLOPEN = 0x4;
inline constexpr std::int32_t CC_SHOWHELP = 0x8;
inline constexpr std::int32_t CHOOSECOLOR_SIZE = 36;

using CustomColours = std::array<std::int32_t, 16>;

struct CHOOSECOLOR {
    std::int32_t lStructSize = 0;
    forms::HWND hwndOwner = 0;
    std::intptr_t hInstance = 0;
    std::int32_t rgbResult = 0;           // in with CC_RGBINIT; out: the chosen colour
    CustomColours* lpCustColors = nullptr; // kept by the caller; Qt's dialog starts its own afresh
    std::int32_t Flags = 0;
    std::intptr_t lCustData = 0;
    const void* lpfnHook = nullptr;       // not supported
    QString lpTemplateName;               // not supported
};

// Nonzero when the dialog ended with OK (rgbResult then holds the choice); 0 when it was
// cancelled or could not run (lStructSize not CHOOSECOLOR_SIZE, no custom colours), leaving the
// structure as it was.
std::int32_t ChooseColorA(CHOOSECOLOR& cc);

// Flags and font types of the font dialog.
inline constexpr std::int32_t CF_SCREENFONTS = 0x1;
inline constexpr std::int32_t CF_INITTOLOGFONTSTRUCT = 0x40; // start on the LOGFONT's font
inline constexpr std::int32_t CF_EFFECTS = 0x100;            // underline and strike-out may be chosen
inline constexpr std::int32_t BOLD_FONTTYPE = 0x100;
inline constexpr std::int32_t ITALIC_FONTTYPE = 0x200;
inline constexpr std::int32_t REGULAR_FONTTYPE = 0x400;
inline constexpr std::int32_t SCREEN_FONTTYPE = 0x2000;
inline constexpr std::int32_t CHOOSEFONT_SIZE = 60;

struct CHOOSEFONT {
    std::int32_t lStructSize = 0;
    forms::HWND hwndOwner = 0;
    gdi::HDC hDC = 0;
    gdi::LOGFONT* lpLogFont = nullptr; // out: the chosen font (lfHeight negative: its character height)
    std::int32_t iPointSize = 0;       // out: tenths of a point
    std::int32_t Flags = 0;
    std::int32_t rgbColors = 0;
    std::intptr_t lCustData = 0;
    const void* lpfnHook = nullptr;    // not supported
    QString lpTemplateName;            // not supported
    std::intptr_t hInstance = 0;
    QString lpszStyle;                 // not supported
    std::int32_t nFontType = 0;        // out: SCREEN_FONTTYPE with BOLD_ or REGULAR_FONTTYPE, ITALIC_FONTTYPE
    std::int32_t nSizeMin = 0;
    std::int32_t nSizeMax = 0;
    // Out: the chosen face name whole (the LOGFONT's face field holds at most 31 bytes).
    QString lpszFaceName;
};

// Nonzero when the dialog ended with OK (the LOGFONT, iPointSize, nFontType and lpszFaceName then
// describe the choice); 0 when it was cancelled or could not run (wrong lStructSize, no LOGFONT).
std::int32_t ChooseFontA(CHOOSEFONT& cf);

} // namespace commdlg
