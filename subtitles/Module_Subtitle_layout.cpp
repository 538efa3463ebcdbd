// Laying out a subtitle once, while its file is read: at most two display lines, the font size
// lowered until each line fits the screen's width, each line centred on the screen. Text is
// measured in the playlist window's font, which the overlay keeps set to the subtitle font.
#include "subtitles/Module_Subtitle.h"

#include "localisation/Module_Config.h"
#include "platform/forms/screen.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "playlist/Frm_PlayList.h"

namespace Module_Subtitle {

namespace {

// The record being laid out; a failure when the table has none of that number.
Type_Sous_Titre& Enregistrement(int Index)
{
    Type_Sous_Titre* st = Enregistrement_ST(Index);
    if (!st)
        runtime::Raise(9); // subscript out of range
    return *st;
}

} // namespace

std::int16_t Position_Separateur(const QString& Ligne)
{
    return runtime::ToInt16(static_cast<double>(Ligne.indexOf(QChar('|')) + 1));
}

void Decouper_Texte_ST(const QString& Ligne, int Index)
{
    Type_Sous_Titre& st = Enregistrement(Index);
    const int p = Position_Separateur(Ligne);
    if (p == 0) {
        st.Ligne1 = Ligne;
        st.Ligne2.clear();
        st.X_Ligne1 = runtime::ToInt16(Calculer_Position_X(st.Ligne1, Index));
        st.X_Ligne2 = 0;
        return;
    }
    st.Ligne1 = Ligne.left(p - 1);
    st.Ligne2 = Ligne.mid(p);
    st.X_Ligne1 = runtime::ToInt16(Calculer_Position_X(st.Ligne1, Index));
    st.X_Ligne2 = runtime::ToInt16(Calculer_Position_X(st.Ligne2, Index));
}

double Calculer_Position_X(const QString& Ligne, int Index)
{
    Type_Sous_Titre& st = Enregistrement(Index);
    forms::Form& mesure = *Frm_PlayList;
    const double largeur_ecran = forms::Screen::Width() / forms::Screen::TwipsPerPixelX();

    // The line is measured once at each size tried; the last width serves for the centring.
    double largeur = mesure.TextWidth(Ligne);
    while (largeur > largeur_ecran && mesure.FontSize() >= 8) {
        mesure.setFontSize(mesure.FontSize() - 1);
        largeur = mesure.TextWidth(Ligne);
    }

    const float taille = mesure.FontSize();
    if (st.Taille_ST == 0 || taille < st.Taille_ST) {
        st.Taille_ST = runtime::ToInt16(taille);
    } else if (taille != st.Taille_ST) {
        mesure.setFontSize(st.Taille_ST);
        largeur = mesure.TextWidth(Ligne);
    }

    const double x = largeur_ecran / 2 - largeur / 2;
    mesure.setFontSize(Module_Config::Config.Sous_Titrage.Taille);
    return x;
}

void Regler_Police_Mesure()
{
    const Module_Config::Type_Config_ST& reglages = Module_Config::Config.Sous_Titrage;
    forms::StdFont police = Frm_PlayList->Font();
    police.Name = reglages.Police;
    police.Size = reglages.Taille;
    police.Bold = reglages.Gras;
    police.Italic = reglages.Italique;
    Frm_PlayList->setFont(police);
}

} // namespace Module_Subtitle
