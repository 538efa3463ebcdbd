// The commands of the playlist window's buttons: adding media, opening and saving a playlist,
// removing the selected entry (the playlist tab); associating and dissociating audio files and a
// subtitle file (the audio and subtitle tabs); and the subtitle delay controls.
//
// The association commands act on the entry of the selected row; the delay controls on the entry
// in play. A command that needs a selected row does nothing when there is none.
#include "playlist/Frm_PlayList.h"

#include <cstddef>
#include <vector>

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Language.h"
#include "platform/commdlg/file_dialogs.h"
#include "platform/forms/dialogs.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using namespace Module_PlayList;
using Module_Interface::Fichiers_Choisis;

constexpr int Repos = 312; // the top of a button at rest

// Several files may be chosen, or one.
constexpr std::int32_t Plusieurs_Fichiers =
    commdlg::OFN_EXPLORER | commdlg::OFN_LONGNAMES | commdlg::OFN_ALLOWMULTISELECT;
constexpr std::int32_t Un_Fichier = commdlg::OFN_EXPLORER | commdlg::OFN_LONGNAMES;

enum class Dialogue_Fichier { Ouvrir, Sauver };

// Shows a file dialog through the program's dialog object; true when it ended with OK. The
// object's other properties (title, folder, extension, filter index) keep what their last use
// left.
bool Choisir(Dialogue_Fichier sorte, std::int32_t flags, const QString& filtre)
{
    CdlgEx& d = *Module_Player::Dialogue;
    d.setFileName(QString());
    d.setCancelError(false);
    d.setFlags(flags);
    d.setFilter(filtre);
    if (sorte == Dialogue_Fichier::Ouvrir)
        d.ShowOpen();
    else
        d.ShowSave();
    return !d.CancelError();
}

// A released button goes back to its rest top.
void Relever(forms::ControlArray<forms::PictureBox>& boutons, int Index)
{
    if (boutons.Exists(Index))
        boutons(Index).setTop(Repos);
}

void Ajouter_Fichiers(int16_t Shift)
{
    if (!Choisir(Dialogue_Fichier::Ouvrir, Plusieurs_Fichiers, Module_Interface::Filtre_Media))
        return;
    Module_Interface::Lire_Selection_Fichiers();
    // The selection is taken whole before the first file is added: the analyses may show boxes.
    std::vector<Entree_Lue> choisis;
    for (int i = 1; i <= Fichiers_Choisis.Nb_Fichiers; ++i) {
        Entree_Lue& e = choisis.emplace_back();
        e.Numero = i;
        e.Titre = Fichiers_Choisis.Noms_Fichiers.value(i);
        e.Media = Fichiers_Choisis.Chemins_Fichiers.value(i);
    }
    Ajouter_Medias(choisis, Shift);
}

void Ouvrir_Playlist()
{
    if (!Choisir(Dialogue_Fichier::Ouvrir, Un_Fichier, Module_Interface::Filtre_Playlist))
        return;
    Module_Interface::Lire_Selection_Fichiers();
    Charger_Playlist(Fichiers_Choisis.Chemins_Fichiers.value(1));
}

void Enregistrer_Playlist()
{
    if (!Choisir(Dialogue_Fichier::Sauver, Un_Fichier, Module_Interface::Filtre_Playlist_Sauver))
        return;
    Module_Interface::Lire_Fichier_Choisi();
    Sauver_Playlist(Fichiers_Choisis.Chemins_Fichiers.value(1));
}

// Removes the selected entry. Piste_Courante keeps designating the entry in play; when that
// entry is the one removed, the entry taking its place (or the one before it, when it was the
// last) is opened and started.
void Supprimer_Selection()
{
    using namespace Module_Player;
    const auto& liste = Frm_PlayList->Lst_Playlist;
    const int r = liste.ListIndex();
    const int n = liste.ListCount();
    if (r < 0)
        return;

    if (r != Piste_Courante - 1) {
        Supprimer_Entree(n, r);
        if (r < Piste_Courante - 1)
            --Piste_Courante;
        Afficher_Infos_Lecteur();
        return;
    }

    if (Lecture_En_Cours)
        Arreter_Lecture();
    const Entree_Playlist& retiree = Entree_Courante();
    if (retiree.Nb_Streams > 1 || retiree.Nb_Audios > 0)
        Vider_Menus_Audio(Piste_Courante);

    if (n == 1) {
        Supprimer_Entree(1, 0);
        Piste_Courante = 0;
        Fermer_Media();
        return;
    }

    if (Module_Subtitle::Affichage_ST)
        Frm_Subtitle.Unload();
    if (Piste_Courante == n)
        --Piste_Courante;
    Supprimer_Entree(n, r);
    Charger_Entree(Entree_Courante().Media);
    // A medium that no longer opens has been reported, and leaves nothing to play.
    if (Media_Ouvert()) {
        if (Plein_Ecran)
            Frm_display->Appliquer_Plein_Ecran();
        Lancer_Lecture();
    }
    Afficher_Infos_Lecteur();
}

void Associer_Fichiers_Audio()
{
    auto& f = *Frm_PlayList;
    if (f.Lst_Playlist.ListIndex() < 0)
        return;
    if (!Choisir(Dialogue_Fichier::Ouvrir, Plusieurs_Fichiers, Module_Interface::Filtre_Audio))
        return;
    Module_Interface::Lire_Selection_Fichiers();
    const auto choisis = Fichiers_Choisis;
    for (int i = 1; i <= choisis.Nb_Fichiers; ++i) {
        // Read again for every file: reopening the entry in play selects its row.
        const int r = f.Lst_Playlist.ListIndex();
        if (r < 0)
            break;
        Associer_Audio(r + 1, choisis.Chemins_Fichiers.value(i),
                       Avant_Premier_Point(choisis.Noms_Fichiers.value(i)));
        f.Img_Btn_Audio(1).setEnabled(true);
    }
}

// Dissociates the selected associated file of the selected entry, unless it is the sound now
// playing. The sound in play is not touched: Audio_Courant keeps designating it.
void Dissocier_Fichier_Audio()
{
    using namespace Module_Player;
    auto& f = *Frm_PlayList;
    const int e = f.Lst_Playlist.ListIndex() + 1;
    const int a = f.Lst_Audio_Asso.ListIndex();
    if (!Est_Entree(e) || a < 0)
        return;
    Entree_Playlist& entree = Playlist[static_cast<std::size_t>(e)];
    const int k = a + 1;
    const int m = entree.Nb_Audios;
    if (k > m || static_cast<std::size_t>(m) >= entree.Audios.size())
        return;

    const bool en_lecture = e == Piste_Courante;
    if (en_lecture) {
        const int s = entree.Nb_Streams;
        if (s + k == Audio_Courant) {
            forms::MsgBox(Module_Language::Texte(1001), forms::vbOKOnly + forms::vbCritical);
            return;
        }
        if (Audio_Courant > s + k)
            --Audio_Courant;
    }

    f.Lst_Audio_Asso.RemoveItem(a);
    for (int j = k; j <= m - 1; ++j)
        entree.Audios[static_cast<std::size_t>(j)] = entree.Audios[static_cast<std::size_t>(j) + 1];
    entree.Audios.resize(static_cast<std::size_t>(m));

    if (m == 1)
        f.Img_Btn_Audio(1).setEnabled(false);
    else
        f.Lst_Audio_Asso.setListIndex(k == m ? a - 1 : a);

    if (en_lecture) {
        // The menus are cleared with the count they were built with.
        Vider_Menus_Audio(Piste_Courante);
        entree.Nb_Audios = static_cast<std::int16_t>(m - 1);
        Remplir_Menus_Audio();
    } else {
        entree.Nb_Audios = static_cast<std::int16_t>(m - 1);
    }
}

void Associer_Fichier_Sous_Titre()
{
    if (Frm_PlayList->Lst_Playlist.ListIndex() < 0)
        return;
    if (!Choisir(Dialogue_Fichier::Ouvrir, Un_Fichier, Module_Interface::Filtre_Sous_Titre))
        return;
    Module_Interface::Lire_Selection_Fichiers();
    Associer_Sous_Titre(Fichiers_Choisis.Chemins_Fichiers.value(1), Fichiers_Choisis.Noms_Fichiers.value(1));
}

// Forgets the subtitle file of the selected entry, once the user agrees, and switches the
// subtitle display off. The lines already read stay in memory; nothing shows them any more.
void Dissocier_Fichier_Sous_Titre()
{
    const int e = Frm_PlayList->Lst_Playlist.ListIndex() + 1;
    if (!Est_Entree(e))
        return;
    if (forms::MsgBox(Module_Language::Texte(1002), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    Infos_ST& st = Playlist[static_cast<std::size_t>(e)].Sous_Titre;
    st.Option_Decallage = false;
    st.Auteur.clear();
    st.Fichier.clear();
    st.Source.clear();
    st.Titre.clear();
    st.Decallage = 0;
    Afficher_Info_ST(e);
    if (Module_Subtitle::Affichage_ST)
        Frm_Subtitle.Unload();
    Module_Subtitle::Affichage_ST = false;
}

// The subtitle record of the entry in play, or none when no entry is in play.
Infos_ST* Sous_Titre_En_Lecture()
{
    const int e = Module_Player::Piste_Courante;
    return Est_Entree(e) ? &Playlist[static_cast<std::size_t>(e)].Sous_Titre : nullptr;
}

} // namespace

void Frm_PlayList_Window::Img_Btn_Vidéo_MouseUp(int16_t Index, int16_t, int16_t Shift, float, float)
{
    switch (Index) {
    case 0:
        Ajouter_Fichiers(Shift);
        break;
    case 1:
        Ouvrir_Playlist();
        break;
    case 2:
        Enregistrer_Playlist();
        break;
    case 3:
        Supprimer_Selection();
        break;
    default:
        break;
    }
    Module_PlayList::Afficher_Duree_Playlist();
    Relever(Img_Btn_Vidéo, Index);
}

void Frm_PlayList_Window::Img_Btn_Audio_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    Relever(Img_Btn_Audio, Index);
    if (Index == 0)
        Associer_Fichiers_Audio();
    else if (Index == 1)
        Dissocier_Fichier_Audio();
}

void Frm_PlayList_Window::Img_Btn_Sub_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index == 0)
        Associer_Fichier_Sous_Titre();
    else if (Index == 1)
        Dissocier_Fichier_Sous_Titre();
    Relever(Img_Btn_Sub, Index);
    if (Lst_Playlist.ListIndex() == Module_Player::Piste_Courante - 1)
        Module_Player::Afficher_Infos_Lecteur();
}

void Frm_PlayList_Window::Img_Option_Click(int16_t Index)
{
    if (Index == 0)
        Img_Option(1).setVisible(true);
    else if (Index == 1)
        Img_Option(1).setVisible(false);
    else
        return;
    if (Module_PlayList::Infos_ST* st = Sous_Titre_En_Lecture())
        st->Option_Decallage = Img_Option(1).Visible();
}

// The delay of the entry in play changes by one second, within 0..59.
void Frm_PlayList_Window::Lbl_Var_Delai_Click(int16_t Index)
{
    using Module_Subtitle::ST_Delai;
    int s = ST_Delai.value_or(0) % 60;
    if (Index == 0) {
        if (s == 59)
            return;
        ++s;
    } else if (Index == 1) {
        if (s == 0)
            return;
        --s;
    } else {
        return;
    }
    ST_Delai = s;
    if (Module_PlayList::Infos_ST* st = Sous_Titre_En_Lecture())
        st->Decallage = ST_Delai;
    Module_PlayList::Afficher_Info_ST(Module_Player::Piste_Courante);
}
