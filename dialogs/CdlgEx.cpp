#include "dialogs/CdlgEx.h"

namespace {

constexpr QChar Nul(u'\0');
// Room of the file and title buffers handed to the file dialogs.
constexpr std::int32_t Taille_Tampon = 2048;
constexpr std::int32_t Taille_Titre = 255;

bool TailleIconeValide(std::int32_t nSize)
{
    return nSize == 16 || nSize == 32;
}

} // namespace

void CdlgEx::setAction(std::int32_t New_Action)
{
    switch (New_Action) {
    case 1: ShowOpen(); break;
    case 2: ShowSave(); break;
    case 3: ShowColor(); break;
    case 4: ShowFont(); break;
    case 8: ShowFolder(); break;
    default: break;
    }
}

std::int32_t CdlgEx::IconSize()
{
    if (!TailleIconeValide(IconSize_))
        IconSize_ = 32;
    return IconSize_;
}

void CdlgEx::setIconSize(std::int32_t nSize)
{
    IconSize_ = TailleIconeValide(nSize) ? nSize : 32;
}

void CdlgEx::SetupFileDialog()
{
    using namespace commdlg;
    OPENFILENAME& d = FileDialogData_;
    d.lStructSize = OPENFILENAME_SIZE;
    d.hwndOwner = hOwner_;
    // Every "|" becomes a NUL, and two NULs end the list.
    d.lpstrFilter = QString(Filter_).replace(u'|', Nul) + Nul + Nul;
    d.nFilterIndex = FilterIndex_;
    // FileName is not copied in: every file dialog opens with an empty name box.
    d.lpstrFile = QString(Taille_Tampon, Nul);
    d.nMaxFile = Taille_Tampon;
    d.lpstrFileTitle = QString(Taille_Tampon, Nul);
    d.nMaxFileTitle = Taille_Titre;
    d.lpstrInitialDir = InitDir_;
    d.lpstrTitle = DialogTitle_;
    d.Flags = flags_ & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    d.lpstrDefExt = DefaultExt_;
}

void CdlgEx::ShowOpen()
{
    SetupFileDialog();
    ApiResult_ = commdlg::GetOpenFileNameA(FileDialogData_);
    if (ApiResult_ > 0) {
        FileTitle_ = FileDialogData_.lpstrFileTitle;
        FileName_ = FileDialogData_.lpstrFile;
    } else {
        CancelError_ = true;
    }
}

void CdlgEx::ShowSave()
{
    SetupFileDialog();
    ApiResult_ = commdlg::GetSaveFileNameA(FileDialogData_);
    if (ApiResult_ > 0) {
        // A buffer without any NUL leaves its property as it was.
        const auto avantNul = [](const QString& tampon, QString& propriete) {
            const qsizetype fin = tampon.indexOf(Nul);
            if (fin >= 0)
                propriete = tampon.left(fin);
        };
        avantNul(FileDialogData_.lpstrFileTitle, FileTitle_);
        avantNul(FileDialogData_.lpstrFile, FileName_);
    } else {
        CancelError_ = true;
    }
}

CdlgEx& CdlgExRef::get()
{
    if (!object_)
        object_ = std::make_unique<CdlgEx>();
    return *object_;
}
