// What the control window tells about the entry in play: its number and title, its subtitle file
// (loaded, shown) with the subtitle title, and for a video that offers a choice of sound, the
// sound selected.
#include "player/Module_Player.h"

#include "localisation/Module_Language.h"
#include "player/Frm_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

namespace Module_Player {

namespace {

// The sound label: an own stream by its number, an associated file by its name; a selection
// that names no associated file (a negative stream count) leaves the label empty.
QString Nom_Du_Son(const Module_PlayList::Entree_Playlist& e)
{
    if (Audio_Courant <= e.Nb_Streams)
        return Module_Language::Texte(1102) + QString::number(Audio_Courant);
    const int k = Audio_Courant - e.Nb_Streams;
    if (k < 1 || k > e.Nb_Audios || static_cast<std::size_t>(k) >= e.Audios.size())
        return {};
    return e.Audios[static_cast<std::size_t>(k)].Nom;
}

} // namespace

void Afficher_Infos_Lecteur()
{
    Frm_Player_Window& f = *Frm_Player;
    // Element 0, blank, stands for the entry when the playlist is empty.
    const auto& e = Entree_Courante();

    f.Lbl_Affichage_Rang.setCaption(Piste_Courante == 0 ? QString() : QString::number(Piste_Courante));
    f.Lbl_Affichage_Fichier.setCaption(Piste_Courante == 0 ? Module_Language::Texte(1101) : e.Titre);

    if (ST_Charge) {
        f.Img_Temoin_ST(0).setVisible(!Module_Subtitle::Affichage_ST);
        f.Img_Temoin_ST(1).setVisible(!f.Img_Temoin_ST(0).Visible());
        f.Lbl_Affichage_Sub.setCaption(e.Sous_Titre.Titre);
    } else {
        f.Img_Temoin_ST(0).setVisible(false);
        f.Img_Temoin_ST(1).setVisible(false);
        f.Lbl_Affichage_Sub.setCaption(QString());
    }

    const bool un_seul_son = e.Nb_Streams >= 0 && e.Nb_Streams <= 1 && e.Nb_Audios <= 0;
    if (e.Video_Presente && !un_seul_son) {
        f.Img_Temoin_ML.setVisible(true);
        f.Lbl_Affichage_ML.setCaption(Nom_Du_Son(e));
    } else {
        f.Img_Temoin_ML.setVisible(false);
        f.Lbl_Affichage_ML.setCaption(QString());
    }
}

} // namespace Module_Player
