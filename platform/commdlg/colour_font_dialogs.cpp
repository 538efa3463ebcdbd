/*
 * Copies each dialog structure into a request for forms::dialogHandler() and writes an accepted
 * answer back into the same structure. Both calls check the structure before showing anything, and
 * write to it only once there is an answer to use. A return of 0 therefore leaves the caller's
 * values as they were.
 */
#include "platform/commdlg/colour_font_dialogs.h"

#include <cmath>

#include "platform/forms/dialogs.h"
#include "platform/forms/units.h"

namespace commdlg {

std::int32_t ChooseColorA(CHOOSECOLOR& cc)
{
    if (cc.lStructSize != CHOOSECOLOR_SIZE || !cc.lpCustColors)
        return 0;
    forms::ColorDialogRequest request;
    request.owner = forms::widgetOf(cc.hwndOwner);
    if (cc.Flags & CC_RGBINIT)
        request.initial = forms::ToQColor(cc.rgbResult);
    const std::optional<QColor> answer = forms::dialogHandler().colorDialog(request);
    if (!answer || !answer->isValid())
        return 0;
    cc.rgbResult = forms::FromQColor(*answer);
    return 1;
}

std::int32_t ChooseFontA(CHOOSEFONT& cf)
{
    if (cf.lStructSize != CHOOSEFONT_SIZE || !cf.lpLogFont)
        return 0;
    gdi::LOGFONT& lf = *cf.lpLogFont;
    forms::FontDialogRequest request;
    request.owner = forms::widgetOf(cf.hwndOwner);
    if (cf.Flags & CF_INITTOLOGFONTSTRUCT) {
        request.family = gdi::FaceName(lf);
        request.pointSize = cf.iPointSize / 10.0;
        // Weights from FW_BOLD up all start the dialog on bold; the answer comes back as one of
        // two weights only.
        request.bold = lf.lfWeight >= gdi::FW_BOLD;
        request.italic = lf.lfItalic != 0;
        request.underline = lf.lfUnderline != 0;
        request.strikeOut = lf.lfStrikeOut != 0;
    }
    const std::optional<forms::FontDialogResult> answer = forms::dialogHandler().fontDialog(request);
    if (!answer)
        return 0;
    const bool effects = (cf.Flags & CF_EFFECTS) != 0;
    // Points at 96 dots per inch, as every font of the program is drawn.
    const double tenths = std::nearbyint(answer->pointSize * 10);
    // The range is tested before the cast because converting a double that does not fit an int32
    // is undefined. A size of zero or less, or one that is not a number, gives 0.
    cf.iPointSize = tenths > 0 && tenths < 1e9 ? static_cast<std::int32_t>(tenths) : 0;
    // Worked from the rounded tenths, so that the height and iPointSize agree: 12 points give 120
    // tenths, then 12 * 96 / 72 = 16, so lfHeight is -16.
    lf.lfHeight = -static_cast<std::int32_t>(std::nearbyint(cf.iPointSize / 10.0 * 96 / 72));
    lf.lfWidth = 0;
    lf.lfWeight = answer->bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
    lf.lfItalic = answer->italic ? 1 : 0;
    // Without CF_EFFECTS both marks are cleared, even when the LOGFONT came in with them set.
    lf.lfUnderline = effects && answer->underline ? 1 : 0;
    lf.lfStrikeOut = effects && answer->strikeOut ? 1 : 0;
    gdi::SetFaceName(lf, answer->family);
    cf.lpszFaceName = answer->family;
    cf.nFontType = SCREEN_FONTTYPE | (answer->bold ? BOLD_FONTTYPE : REGULAR_FONTTYPE)
                   | (answer->italic ? ITALIC_FONTTYPE : 0);
    return 1;
}

} // namespace commdlg
