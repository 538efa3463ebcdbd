// The subtitle band: its place along the bottom of the screen, its two modes, and the region of
// the letters in transparent mode.
#include "subtitles/Frm_Subtitle.h"

#include "localisation/Module_Config.h"
#include "platform/gdi/gdi.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace {

const Module_Config::Type_Config_ST& Reglages() { return Module_Config::Config.Sous_Titrage; }

// Face, size, boldness and italics of the subtitle settings on a form's or a label's font.
template <class Cible>
void Mettre_Police_ST(Cible& cible)
{
    cible.setFontName(Reglages().Police);
    cible.setFontSize(Reglages().Taille);
    cible.setFontBold(Reglages().Gras);
    cible.setFontItalic(Reglages().Italique);
}

// A region handle deleted when it goes out of scope.
struct Region_Temporaire {
    // The struct owns the handle, so it must not be copied: both copies would delete the same
    // region.
    gdi::HRGN handle;
    ~Region_Temporaire() { gdi::DeleteObject(handle); }
};

} // namespace

Frm_Subtitle_Window::Frm_Subtitle_Window() : forms::Form(QStringLiteral("Frm_Subtitle"))
{
    setTakesFocus(false);
    setHeight(1605);
    setBackColor(forms::RGB(224, 224, 224));
    Lbl_Subtitle.Move(0, 0, Lbl_Subtitle.Width(), 113);
    // Hidden until Form_Load knows the mode: in transparent mode the black label would cover the
    // window colour that fills the letters.
    Lbl_Subtitle.setVisible(false);
    Lbl_Subtitle.setBackStyle(forms::vbOpaque);
    Lbl_Subtitle.setBackColor(forms::vbBlack);
    Lbl_Subtitle.setAlignment(forms::vbCenter);
}

void Frm_Subtitle_Window::Form_Load()
{
    // With "Aucun" the next clock tick looks the subtitle up instead of trusting an old cursor.
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    Module_Subtitle::Num_ST_Suivant = 1;

    setWidth(forms::Screen::Width());
    setLeft(0);
    // The form is placed in twips: on a screen 768 pixels (11520 twips) high, the top is 11520 -
    // 1605 = 9915.
    setTop(forms::Screen::Height() - Height());
    // The label's width is in pixels, hence the division by 15 twips per pixel.
    Lbl_Subtitle.setWidth(forms::Screen::Width() / 15);

    if (Reglages().Transparence)
        Afficher_Sous_Titre(QString(), QString(), 1);
    else
        Lbl_Subtitle.setVisible(true);

    Frm_PlayList->setFontName(Reglages().Police);
    Lbl_Subtitle.setFontName(Reglages().Police);
    const int32_t couleur = Module_Config::Couleur_RGB(Reglages().Couleur);
    setBackColor(couleur);
    Lbl_Subtitle.setForeColor(couleur);

    // The two flags make the call ignore the zero position and size, so only the stacking order
    // changes.
    gdi::SetWindowPos(hWnd(), gdi::HWND_TOPMOST, 0, 0, 0, 0, gdi::SWP_NOSIZE | gdi::SWP_NOMOVE);
    Appliquer_Police_ST();
}

void Frm_Subtitle_Window::Appliquer_Police_ST()
{
    const int32_t couleur = Module_Config::Couleur_RGB(Reglages().Couleur);
    // The window colour fills the letters in transparent mode and the label's fore colour draws
    // them in opaque mode; both are set, whichever mode is on.
    setBackColor(couleur);
    Module_Subtitle::Regler_Police_Mesure();
    Mettre_Police_ST(Lbl_Subtitle);
    Lbl_Subtitle.setForeColor(couleur);
}

void Frm_Subtitle_Window::Afficher_Sous_Titre(const QString& Ligne1, const QString& Ligne2, int Index)
{
    // Without a record of that number the settings' size is used and nothing is written back.
    Module_Subtitle::Type_Sous_Titre* st = Module_Subtitle::Enregistrement_ST(Index);
    std::int16_t taille_hors_table = 0;
    std::int16_t& taille = st ? st->Taille_ST : taille_hors_table;

    if (Reglages().Transparence) {
        // The window takes over the region passed to SetWindowRgn, so it is not deleted here.
        gdi::SetWindowRgn(hWnd(), Creer_Region_Texte(Reglages().Police, taille, Ligne1, Ligne2, Index), 1);
        return;
    }
    // A fitted size wins over the settings: 18 in the record shows at 18 even if the settings say
    // 24. A 0 falls back to the settings without being written back.
    Lbl_Subtitle.setFontSize(taille != 0 ? taille : Reglages().Taille);
    Lbl_Subtitle.setCaption(Ligne1 + QChar('\n') + Ligne2);
}

gdi::HRGN Frm_Subtitle_Window::Creer_Region_Texte(const QString& Police, std::int16_t& Taille,
                                                  const QString& Ligne1, const QString& Ligne2, int Index)
{
    // Taille is a reference to the record's size, so the fallback stays in the record for later
    // calls.
    if (Taille == 0)
        Taille = Reglages().Taille;
    setFontName(Police);
    setFontSize(Taille);
    setFontBold(Reglages().Gras);
    setFontItalic(Reglages().Italique);

    const Module_Subtitle::Type_Sous_Titre* st = Module_Subtitle::Enregistrement_ST(Index);
    const gdi::HDC dc = gdi::GetDC(hWnd());
    // Between BeginPath and EndPath the text calls record the letters' outlines instead of
    // painting them.
    gdi::BeginPath(dc);
    gdi::TextOutA(dc, st ? st->X_Ligne1 : 0, 0, Ligne1, static_cast<int32_t>(Ligne1.size()));
    gdi::TextOutA(dc, st ? st->X_Ligne2 : 0, 40, Ligne2, static_cast<int32_t>(Ligne2.size()));
    gdi::EndPath(dc);

    // The path belongs to the device context, so it becomes a region before the context is
    // released.
    const Region_Temporaire lettres{gdi::PathToRegion(dc)};
    gdi::ReleaseDC(hWnd(), dc);
    gdi::RECT cadre;
    gdi::GetRgnBox(lettres.handle, &cadre);
    // CombineRgn needs an existing region as its destination. The letters' bounding box serves,
    // and intersecting it with the letters leaves exactly the letters. The result is a separate
    // handle that outlives lettres, which is deleted on return.
    const gdi::HRGN region = gdi::CreateRectRgnIndirect(cadre);
    gdi::CombineRgn(region, region, lettres.handle, gdi::RGN_AND);
    return region;
}
