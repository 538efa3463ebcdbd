// The playlist model: appending analysed media (one, or a list of them analysed ahead), emptying
// the list, removing an entry with the selection that follows, and closing the open medium. The
// rows of Lst_Playlist are the entries' titles and their count is the entry count; element 0 of
// Playlist is never an entry.
#include "playlist/Module_PlayList.h"

#include <algorithm>

#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Analyses_En_Avance.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Frm_Subtitle.h"

namespace Module_PlayList {

namespace {

// The buttons that need entries: save, remove, associate audio.
void Activer_Boutons_Entrees()
{
    auto& f = *Frm_PlayList;
    f.Img_Btn_Vidéo(2).setEnabled(true);
    f.Img_Btn_Vidéo(3).setEnabled(true);
    f.Img_Btn_Audio(0).setEnabled(true);
}

void Desactiver_Boutons_Entrees()
{
    auto& f = *Frm_PlayList;
    f.Img_Btn_Vidéo(2).setEnabled(false);
    f.Img_Btn_Vidéo(3).setEnabled(false);
    f.Img_Onglet_ST(0).setEnabled(false);
    f.Img_Btn_Sub(0).setEnabled(false);
    f.Img_Btn_Sub(1).setEnabled(false);
    f.Img_Btn_Audio(0).setEnabled(false);
    f.Img_Btn_Audio(1).setEnabled(false);
}

} // namespace

int Nombre_Entrees()
{
    return Frm_PlayList->Lst_Playlist.ListCount();
}

bool Est_Entree(int Index)
{
    return Index >= 1 && Index <= Nombre_Entrees() && static_cast<std::size_t>(Index) < Playlist.size();
}

void Ajouter_Media(const QString& Fichier, const QStringList& Liste, int NbAudio, bool Changer_CD,
                   const QString& Titre, int Numero, int Mode)
{
    Ajouter_Media_Reussi(Fichier, Liste, NbAudio, Changer_CD, Titre, Numero, Mode);
}

bool Ajouter_Media_Reussi(const QString& Fichier, const QStringList& Liste, int NbAudio, bool Changer_CD,
                          const QString& Titre, int Numero, int Mode)
{
    using namespace Module_Player;
    if (!Lire_Infos_Media(Fichier))
        return false;
    if (Mode == 1 && Numero == 1) {
        Frm_Player->Timer.setEnabled(false);
        Vider_Playlist();
        Fermer_Media();
    }
    Ajouter_Entree(Titre, Fichier, Changer_CD);
    Liberer_Infos_Media();

    const int n = Nombre_Entrees();
    const int listes = std::min<int>(NbAudio, static_cast<int>(Liste.size()) - 1);
    for (int i = 1; i <= listes; ++i)
        Associer_Audio(n, Liste[i], Extraire_Nom_Fichier(Liste[i]));

    Afficher_Infos_Entree(Nombre_Entrees());
    if (Nombre_Entrees() == 1)
        Piste_Courante = 1;
    Selectionner_Derniere_Entree();
    if (Nombre_Entrees() == 1) {
        Charger_Entree(Fichier);
        // A medium that no longer opens has been reported: there is no position to set.
        if (Media_Ouvert()) {
            Media_Position.CurrentPosition(0);
            Afficher_Avancement();
        }
    }
    Activer_Boutons_Entrees();
    return true;
}

QStringList Medias_A_Analyser(const std::vector<Entree_Lue>& Entrees)
{
    QStringList medias;
    for (const Entree_Lue& e : Entrees) {
        medias += e.Media;
        medias += e.Audios;
    }
    return medias;
}

void Ajouter_Medias(const std::vector<Entree_Lue>& Entrees, int Mode)
{
    const Lecture_En_Avance avance(Medias_A_Analyser(Entrees));
    for (const Entree_Lue& e : Entrees)
        Ajouter_Media(e.Media, Bloc_Lvx.Liste_Audio, 0, false, e.Titre, e.Numero, Mode);
}

void Ajouter_Entree(const QString& Titre, const QString& Fichier, bool Changer_CD)
{
    Frm_PlayList->Lst_Playlist.AddItem(Titre);
    const int n = Nombre_Entrees();
    Dimensionner_Playlist(n);

    // A place left above the count by a removal starts blank all the same.
    Entree_Playlist& e = Playlist[static_cast<std::size_t>(n)];
    e = Entree_Playlist{};
    e.Titre = Titre;
    e.Media = Fichier;
    e.Duree_Texte = Info_Duree_Texte;
    e.Duree = Info_Duree;
    e.Taille = Info_Video_Presente ? QString::number(Info_Largeur) + u'x' + QString::number(Info_Hauteur)
                                   : QStringLiteral("--");
    e.Nb_Streams = Info_Nb_Streams;
    e.Asso_Audio = Info_Asso_Audio;
    e.Audio_Present = Info_Audio_Present;
    e.Video_Presente = Info_Video_Presente;
    e.Changer_CD = Changer_CD;
    e.Type_Media = Module_Player::Type_Media_Analyse;
}

void Vider_Playlist()
{
    Frm_PlayList->Lst_Playlist.Clear();
    Module_Player::Vider_Menus_Audio(Module_Player::Piste_Courante);
    Playlist = std::vector<Entree_Playlist>(1);
    Module_Player::Piste_Courante = 0;
}

void Dimensionner_Playlist(int n)
{
    Playlist.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
}

void Selectionner_Derniere_Entree()
{
    auto& f = *Frm_PlayList;
    f.Lst_Playlist.setListIndex(f.Lst_Playlist.ListCount() - 1);
    f.Img_Onglet_ST(0).setEnabled(true);
    f.Img_Btn_Sub(0).setEnabled(true);
    f.Img_Btn_Sub(1).setEnabled(true);
}

void Supprimer_Entree(int Nb, int Index)
{
    auto& liste = Frm_PlayList->Lst_Playlist;
    liste.RemoveItem(Index);

    // The entries after the removed one move down one place, whole; the array keeps its size.
    const int dernier = std::min(Nb, static_cast<int>(Playlist.size()) - 1);
    for (int k = Index + 1; k < dernier; ++k)
        Playlist[static_cast<std::size_t>(k)] = Playlist[static_cast<std::size_t>(k) + 1];

    if (Index > 0) {
        liste.setListIndex(Index - 1);
    } else if (Nb > 1) {
        liste.setListIndex(0);
    } else {
        Playlist[0].Nb_Streams = -3;
        Desactiver_Boutons_Entrees();
        Module_Player::Liberer_Graphe();
    }

    const int s = liste.ListIndex();
    Afficher_Infos_Entree(s + 1);
    Afficher_Info_ST(s + 1);
}

void Fermer_Media()
{
    Module_Player::Liberer_Graphe();
    Frm_display->Afficher_Display_Audio();
    Module_Player::Afficher_Infos_Lecteur();
    Frm_Subtitle.Unload();
}

} // namespace Module_PlayList
