// The colour, font and folder dialogs of the dialog object. Each builds its structures afresh
// at every call and releases what it made before it returns.
#include "dialogs/CdlgEx.h"

#include <cstring>

#include "platform/commdlg/colour_font_dialogs.h"
#include "platform/commdlg/folder_dialog.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/fonts.h"
#include "platform/runtime/conversions.h"

namespace {

// The program's module instance handle, as the colour dialog is given it.
constexpr std::intptr_t Instance_Programme = 0x400000;
constexpr std::int32_t Taille_Nom_Police = 80;
// Room of the folder dialog's path buffer; it grows for longer paths.
constexpr qsizetype Taille_Chemin = 260;

} // namespace

void CdlgEx::ShowColor()
{
    using namespace commdlg;
    // Sixteen custom colours whose bytes are all 0xFF, dropped with the call.
    CustomColours custom;
    custom.fill(-1);
    CHOOSECOLOR cc;
    cc.lStructSize = CHOOSECOLOR_SIZE;
    cc.hwndOwner = hOwner_;
    cc.hInstance = Instance_Programme;
    cc.rgbResult = RGBResult_;
    cc.lpCustColors = &custom;
    cc.Flags = flags_ & (CC_RGBINIT | CC_FULLOPEN | CC_PREVENTFULLOPEN | CC_SHOWHELP);
    ApiResult_ = ChooseColorA(cc);
    if (ApiResult_ != 0)
        RGBResult_ = cc.rgbResult;
    else
        CancelError_ = true;
}

void CdlgEx::ShowFont()
{
    using namespace commdlg;
    gdi::LOGFONT lf;
    const gdi::HDC ecran = gdi::GetDC(hOwner_);
    lf.lfHeight = runtime::ToInt32(FontSize_ / 72.0 * gdi::GetDeviceCaps(ecran, gdi::LOGPIXELSY));
    lf.lfWeight = Bold_ ? gdi::FW_BOLD : 0;
    lf.lfItalic = Italic_ ? 1 : 0;
    lf.lfUnderline = Underline_ ? 1 : 0;
    lf.lfStrikeOut = StrikeThru_ ? 1 : 0;
    gdi::SetFaceName(lf, FontName_); // the name is not read back from here: see below

    CHOOSEFONT cf;
    cf.lStructSize = CHOOSEFONT_SIZE;
    cf.hwndOwner = hOwner_;
    cf.hDC = gdi::GetDC(hOwner_);
    cf.lpLogFont = &lf;
    cf.iPointSize = runtime::ToInt32(FontSize_ * 10.0);
    cf.Flags = CF_SCREENFONTS;
    cf.rgbColors = RGBResult_;
    cf.nFontType = SCREEN_FONTTYPE;

    ApiResult_ = ChooseFontA(cf);
    if (ApiResult_ == 0) {
        CancelError_ = true;
    } else {
        Italic_ = lf.lfItalic != 0;
        Underline_ = lf.lfUnderline != 0;
        StrikeThru_ = lf.lfStrikeOut != 0;
        FontSize_ = cf.iPointSize / 10; // whole points, toward zero
        RGBResult_ = cf.rgbColors;
        Bold_ = (cf.nFontType & BOLD_FONTTYPE) != 0;

        const gdi::HFONT police = gdi::CreateFontIndirectA(lf);
        if (police != 0) {
            const gdi::HGDIOBJ avant = gdi::SelectObject(cf.hDC, police);
            char nom[Taille_Nom_Police] = {};
            const std::int32_t n = gdi::GetTextFaceA(cf.hDC, Taille_Nom_Police - 1, nom);
            ApiResult_ = n;
            FontName_ = QString::fromUtf8(nom).left(n);
            // The face field of LOGFONT holds 31 bytes: a longer name comes back whole.
            if (cf.lpszFaceName.size() > FontName_.size() && cf.lpszFaceName.startsWith(FontName_))
                FontName_ = cf.lpszFaceName;
            gdi::SelectObject(cf.hDC, avant);
            gdi::DeleteObject(police);
        }
    }
    gdi::ReleaseDC(hOwner_, cf.hDC);
    gdi::ReleaseDC(hOwner_, ecran);
}

QString CdlgEx::ShowFolder()
{
    using namespace commdlg;
    BROWSEINFO bi;
    bi.hwndOwner = hOwner_;
    bi.pidlRoot = SHSimpleIDListFromPath(InitDir_);
    bi.lpszTitle = DialogPrompt_;
    const auto masque = static_cast<std::uint32_t>(flags_)
                        & (BIF_RETURNONLYFSDIRS | BIF_BROWSEFORCOMPUTER | BIF_BROWSEFORPRINTER | BIF_BROWSEINCLUDEFILES);
    bi.ulFlags = masque >= BIF_BROWSEFORCOMPUTER ? masque : BIF_RETURNONLYFSDIRS;

    const PIDLIST choix = SHBrowseForFolderA(bi);
    QString chemin(Taille_Chemin, QChar(u'\0'));
    if (SHGetPathFromIDListA(choix, chemin) != 0)
        setInitDir(UntilNul(chemin));
    CoTaskMemFree(choix);
    CoTaskMemFree(bi.pidlRoot);
    return {};
}
