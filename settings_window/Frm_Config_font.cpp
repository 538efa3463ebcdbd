// The subtitle section of the settings window: the font and colour dialogs, the sample drawn in
// the chosen font and colour, and the hover marks of the heading, the swatch and the font rows.
#include "settings_window/Frm_Config.h"

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "platform/runtime/conversions.h"
#include "player/Module_Player.h"

using Module_Language::Texte;
using Module_Player::Dialogue;

namespace Module_Config {

// The size arrives in two forms: the font dialog passes a number, the colour click passes the text
// of the size caption. Both end as the float that the sample label takes.
void Afficher_Exemple_Police(const QString& Police, const Valeur_Taille& Taille, bool Gras,
                             bool Italique, const Valeur_Couleur& Couleur)
{
    const auto* texte = std::get_if<QString>(&Taille);
    const auto taille = static_cast<float>(texte ? runtime::ToNumber(*texte) : std::get<double>(Taille));
    const std::int32_t couleur = Couleur_RGB(Couleur);
    forms::Label& exemple = Frm_Config->Lbl_Ex_Police;
    exemple.setFontName(Police);
    exemple.setFontSize(taille);
    exemple.setFontBold(Gras);
    exemple.setFontItalic(Italique);
    exemple.setForeColor(couleur);
}

} // namespace Module_Config

QString Frm_Config_Window::Nom_Style(bool Gras, bool Italique)
{
    // Both flags are tested first; otherwise bold italic would stop at the bold test and get text
    // 901 instead of 903.
    if (Gras && Italique)
        return Texte(903);
    if (Gras)
        return Texte(901);
    if (Italique)
        return Texte(902);
    return Texte(904);
}

void Frm_Config_Window::Lbl_ST_MouseDown(int16_t, int16_t, float, float)
{
    const Module_Config::Type_Config_ST& st = Module_Config::Config.Sous_Titrage;
    Dialogue->setHOwner(hWnd());
    // The flag is cleared before the dialog opens because the test after ShowFont reads it; a true
    // left from an earlier use of this shared dialog would skip the update.
    Dialogue->setCancelError(false);
    // The dialog gets the stored settings, not the choice made since the window opened.
    Dialogue->setFontName(st.Police);
    Dialogue->setFontSize(st.Taille);
    Dialogue->setBold(st.Gras);
    Dialogue->setItalic(st.Italique);
    Dialogue->ShowFont();
    if (!Dialogue->CancelError()) {
        Lbl_Nom_Police.setCaption(Dialogue->FontName());
        Lbl_Taille.setCaption(QString::number(Dialogue->FontSize()));
        Lbl_Style.setCaption(Nom_Style(Dialogue->Bold(), Dialogue->Italic()));
        Module_Config::Afficher_Exemple_Police(Dialogue->FontName(), static_cast<double>(Dialogue->FontSize()),
                                               Dialogue->Bold(), Dialogue->Italic(), Lbl_Couleur_ST.BackColor());
    }
    // The style caption holds only a translated name, so the two flags are kept apart for the
    // colour click, which redraws the sample with them.
    Gras_Choisi = Dialogue->Bold();
    Italique_Choisi = Dialogue->Italic();
}

void Frm_Config_Window::Lbl_Couleur_ST_Click()
{
    Dialogue->setHOwner(hWnd());
    Dialogue->setCancelError(false);
    Dialogue->ShowColor();
    if (!Dialogue->CancelError()) {
        // The swatch also stores the chosen colour: the font dialog's handler reads it back from
        // BackColor for its sample.
        Lbl_Couleur_ST.setBackColor(Dialogue->RGBResult());
        // Font name and size come back from the captions, so a font picked but not yet saved stays
        // in the sample.
        Module_Config::Afficher_Exemple_Police(Lbl_Nom_Police.Caption(), Lbl_Taille.Caption(), Gras_Choisi,
                                               Italique_Choisi, Dialogue->RGBResult());
    }
}

void Frm_Config_Window::Lbl_ST_MouseMove(int16_t, int16_t, float, float)
{
    Lbl_ST.setFontUnderline(true);
}

void Frm_Config_Window::Lbl_Couleur_ST_MouseMove(int16_t, int16_t, float, float)
{
    Lbl_Couleur_ST.setBorderStyle(forms::vbFixedSingle);
}

void Frm_Config_Window::Lbl_Aide_ST_MouseMove(int16_t, int16_t, float, float)
{
    // The pointer on the font rows brings up their hint and removes the one that Lbl_CD2_MouseMove
    // shows.
    Lbl_Aide_ST2.setVisible(true);
    Lbl_aide_CD2.setVisible(false);
}
