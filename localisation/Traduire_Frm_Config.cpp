// The language texts on the settings window's captions, at each of its loads. The language
// heading keeps its fixed caption; the drive values and the font style are written by the window.
#include "localisation/Module_Language.h"

#include "settings_window/Frm_Config.h"

namespace Module_Language {

void Traduire_Frm_Config()
{
    using W = Frm_Config_Window;
    struct Legende {
        std::int16_t texte;
        forms::Label W::*label;
    };
    static constexpr Legende legendes[] = {
        {301, &W::Lbl_ST},
        {302, &W::Label3},
        {303, &W::Label6},
        {304, &W::Label5},
        {305, &W::Label1},
        {306, &W::Lbl_Ex_Police},
        {307, &W::Lbl_Aide_ST2},
        {308, &W::Label9},
        {309, &W::Label4},
        {310, &W::Label2},
        {311, &W::Label7},
        {312, &W::Lbl_CD1},
        {313, &W::Lbl_CD2},
        {316, &W::Lbl_aide_CD2},
        {315, &W::Label8},
    };
    W& fenetre = *Frm_Config;
    for (const Legende& l : legendes)
        (fenetre.*l.label).setCaption(Texte(l.texte));
    fenetre.Lbl_OK(0).setCaption(Texte(318));
    fenetre.Lbl_OK(1).setCaption(Texte(319));
}

} // namespace Module_Language
