// The language texts on the playlist window's captions, at its load and after a change of
// language. Label8, Label12 and the "+" and "-" labels keep their own fixed texts; the values
// are written by the information panels.
#include "localisation/Module_Language.h"

#include "playlist/Frm_PlayList.h"

namespace Module_Language {

void Traduire_Frm_PlayList()
{
    using W = Frm_PlayList_Window;
    struct Legende {
        std::int16_t texte;
        forms::Label W::*label;
    };
    static constexpr Legende legendes[] = {
        {401, &W::Label2},
        {402, &W::Label5},
        {403, &W::Label6},
        {501, &W::Label20},
        {502, &W::Label13},
        {503, &W::Label18},
        {511, &W::Label10},
        {509, &W::Lbl_Btn_Ouvrir},
        {510, &W::Lbl_Btn_Sauver},
        {806, &W::Label9},
        {801, &W::Label19},
        {802, &W::Label21},
        {803, &W::Label23},
        {804, &W::Lbl_Btn_asso_Audio},
        {805, &W::Lbl_Btn_Disso_Audio},
        {601, &W::Label7},
        {603, &W::Label1},
        {604, &W::Label4},
        {605, &W::Label3},
        {610, &W::Label11},
        {606, &W::Lbl_Decallage},
        {608, &W::Lbl_Btn_Asso_Sub},
        {609, &W::Lbl_Btn_Disso_Sub},
    };
    W& fenetre = *Frm_PlayList;
    for (const Legende& l : legendes)
        (fenetre.*l.label).setCaption(Texte(l.texte));
}

} // namespace Module_Language
