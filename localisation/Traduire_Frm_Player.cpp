// The language texts of the control window.
#include "localisation/Module_Language.h"

#include "player/Frm_Player.h"
#include "player/Module_Player.h"

namespace Module_Language {

void Traduire_Frm_Player()
{
    Frm_Player_Window& f = *Frm_Player;
    for (std::int16_t i = 1; i <= 13; ++i)
        f.Img_Btn(i - 1).setToolTipText(Texte(i));
    f.Lbl_Indic_Type_Temps.setCaption(Texte(101));
    // The name of an open medium stays.
    if (!Module_Player::Media_Ouvert())
        f.Lbl_Affichage_Fichier.setCaption(Texte(103));
    f.Label1.setCaption(Texte(104));
}

} // namespace Module_Language
