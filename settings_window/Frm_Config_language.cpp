// The language list of the settings window: one row per language of the language file (a box,
// its check mark and the name) in a box that scrolls by half rows inside a viewport three rows
// high. Picking a row only changes the working copy.
#include "settings_window/Frm_Config.h"

#include "localisation/Module_Language.h"
#include "platform/runtime/conversions.h"

namespace {

constexpr int Hauteur_Rang = 20;
constexpr int Pas_Defilement = 10;

// The name of language `Numero` (from 1) of the language file, empty past the list.
QString Nom_Langue(int Numero)
{
    const QStringList& noms = Module_Language::Noms_Langues;
    return Numero - 1 < noms.size() ? noms[Numero - 1] : QString();
}

} // namespace

void Frm_Config_Window::Afficher_Liste_Langues()
{
    for (int i = 1; i <= Module_Language::Nb_Langues; ++i) {
        const int haut = (i - 1) * Hauteur_Rang;
        forms::Image& boite = Img_Option_Lang_0.Load(i);
        boite.setTop(haut);
        boite.setVisible(true);
        forms::Image& coche = Img_Option_Lang_1.Load(i);
        coche.setTop(haut);
        coche.setVisible(false);
        coche.ZOrder(forms::vbBringToFront);
        forms::Label& nom = Lbl_Nom_Lang.Load(i);
        nom.setTop(haut + 2);
        nom.setVisible(true);
        nom.setCaption(Nom_Langue(i));
    }
    Pic_Langue.setHeight(runtime::ToInt16(static_cast<double>(Module_Language::Nb_Langues) * Hauteur_Rang));
    // A language that is not in the list has no row to mark.
    if (Img_Option_Lang_1.Exists(Module_Language::Num_Langue) && Module_Language::Num_Langue >= 1)
        Img_Option_Lang_1(Module_Language::Num_Langue).setVisible(true);
}

void Frm_Config_Window::Decocher_Langues()
{
    for (int i = 1; i <= Module_Language::Nb_Langues; ++i)
        Img_Option_Lang_1(i).setVisible(false);
}

void Frm_Config_Window::Afficher_Fleches_Scroll()
{
    const float hauteur = static_cast<float>(Pic_Langue.Height());
    const float d = hauteur + static_cast<float>(Pic_Langue.Top()) - static_cast<float>(Pic_Cache.Height());
    if (d == 0)
        Lbl_Scroll(1).setVisible(false);
    else
        Lbl_Scroll(1).setVisible(hauteur >= static_cast<float>(Pic_Cache.Height()));
    Lbl_Scroll(0).setVisible(Pic_Langue.Top() != 0);
}

void Frm_Config_Window::Img_Option_Lang_0_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    Decocher_Langues();
    Img_Option_Lang_1(Index).setVisible(true);
    Langue_Choisie = Nom_Langue(Index);
    Langue_Modifiee = true;
}

void Frm_Config_Window::Lbl_Scroll_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index == 0) {
        if (Pic_Langue.Top() != 0)
            Pic_Langue.setTop(Pic_Langue.Top() + Pas_Defilement);
    } else if (Index == 1) {
        if (Pic_Langue.Height() + Pic_Langue.Top() - Pic_Cache.Height() > 0)
            Pic_Langue.setTop(Pic_Langue.Top() - Pas_Defilement);
    }
    Afficher_Fleches_Scroll();
}
