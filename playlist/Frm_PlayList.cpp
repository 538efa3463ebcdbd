// The playlist window: its load, the drag by the body, keys, the close label and the list
// events.
#include "playlist/Frm_PlayList.h"

#include "dialogs/Module_Interface.h"
#include "localisation/Module_Language.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

void Frm_PlayList_Window::Form_Load()
{
    Module_Language::Traduire_Frm_PlayList();
    Module_Interface::Arrondir_Fenetre(*this, 30);
    // The order of these two lines matters: the audio panel takes the playlist panel's picture
    // first, and the subtitle panel then copies it from the audio panel.
    Pic_Audio_Asso(1).setPicture(Pic_Playlist(1).Picture());
    Pic_Sub(1).setPicture(Pic_Audio_Asso(1).Picture());
}

void Frm_PlayList_Window::Form_MouseDown(int16_t, int16_t, float, float)
{
    Module_Interface::Deplacer_Fenetre(*this);
}

void Frm_PlayList_Window::Form_KeyPress(int16_t& KeyAscii)
{
    Frm_Player->Gestion_KeyPress(KeyAscii);
}

void Frm_PlayList_Window::Lbl_Quiter_Click()
{
    Hide();
}

void Frm_PlayList_Window::Lst_Playlist_Click()
{
    // Rows count from 0 and entries from 1, so row 2 shows entry 3; with no row selected, -1
    // becomes 0, the blank element.
    const int e = Lst_Playlist.ListIndex() + 1;
    Module_PlayList::Afficher_Infos_Entree(e);
    Module_PlayList::Afficher_Info_ST(e);
}

void Frm_PlayList_Window::Lst_Playlist_DblClick()
{
    using namespace Module_Player;
    const int r = Lst_Playlist.ListIndex();
    if (r < 0)
        return; // no row: there is no entry to play
    const auto& playlist = Module_PlayList::Playlist;
    if (Piste_Courante >= 0 && static_cast<size_t>(Piste_Courante) < playlist.size()) {
        const auto& enCours = playlist[static_cast<size_t>(Piste_Courante)];
        // The entry being left gives up its sound menus while Piste_Courante still designates it.
        // One stream and no associated file offers no choice, so nothing is cleared.
        if (enCours.Nb_Streams > 1 || enCours.Nb_Audios > 0)
            Vider_Menus_Audio(Piste_Courante);
    }
    // Set before the call below, which takes no argument and works on the current entry.
    Piste_Courante = static_cast<int16_t>(r + 1);
    Lire_Entree_Courante();
}

void Frm_PlayList_Window::Lst_Audio_Asso_MouseUp(int16_t, int16_t, float, float)
{
    const int a = Lst_Audio_Asso.ListIndex();
    if (a < 0)
        return; // an empty list: no associated file to show
    Module_PlayList::Afficher_Infos_Audio(Lst_Playlist.ListIndex() + 1, a + 1);
}
