// The picture buttons of the control window: a button sinks one pixel while it is pressed and
// acts when it is released. Buttons whose command needs an open medium neither sink nor act
// without one.
#include "player/Frm_Player.h"

#include "platform/forms/screen.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "settings_window/Frm_Config.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

namespace {

using Module_PlayList::Entree_Playlist;

bool Besoin_Media(int16_t Index) { return !(Index == 0 || Index == 6 || Index == 7); }

// The sound can be chosen for a video with two sounds or more, own streams and associated files
// together.
bool Choix_Du_Son(const Entree_Playlist& e) { return e.Video_Presente && e.Nb_Streams + e.Nb_Audios >= 2; }

// The open button replaces the playlist and ends full screen. When no other medium was opened
// (the dialog cancelled, no file playable) the video window still covers the screen: it goes back
// to its saved size and place; otherwise the new medium has given it its size. The top bar shows
// again in both cases.
void Ouvrir_Medias(Frm_display_Window& display)
{
    using namespace Module_Player;
    const bool plein = Plein_Ecran;
    Frm_PlayList->Img_Btn_Vidéo_MouseUp(0, 0, 1, 0, 0);
    if (plein) {
        const bool ecran_couvert = display.Left() == 0 && display.Top() == 0
            && display.Width() == forms::Screen::Width() && display.Height() == forms::Screen::Height();
        if (ecran_couvert && Media_Ouvert() && Entree_Courante().Video_Presente) {
            display.Quitter_Plein_Ecran();
            Video_Window.HideCursor(false);
        } else {
            display.Montrer_Barre(true);
        }
    }
    Plein_Ecran = false;
}

void Basculer_Plein_Ecran(const Entree_Playlist& e)
{
    using namespace Module_Player;
    if (!e.Video_Presente)
        return;
    if (Plein_Ecran) {
        Frm_display->Quitter_Plein_Ecran();
        Video_Window.HideCursor(false);
    } else {
        Frm_display->Passer_Plein_Ecran();
    }
}

void Basculer_Sous_Titres(const Entree_Playlist& e)
{
    using Module_Subtitle::Affichage_ST;
    if (e.Sous_Titre.Fichier.isEmpty())
        return;
    if (!Affichage_ST) {
        Frm_Subtitle->Show();
        Affichage_ST = true;
    } else {
        Frm_Subtitle.Unload();
        Affichage_ST = false;
    }
    Module_Player::Afficher_Infos_Lecteur();
}

// One level up (+1) or down (-1), within 0..6, for an entry that has a sound.
void Changer_Volume(Frm_Player_Window& f, const Entree_Playlist& e, int Pas)
{
    using namespace Module_Player;
    if (!(e.Nb_Audios != 0 || e.Audio_Present))
        return;
    const int32_t niveau = Volume + Pas;
    if (niveau < 0 || niveau > 6)
        return;
    Volume = niveau;
    f.Img_Vol(Volume).ZOrder(forms::vbBringToFront);
    Basic_Audio.Volume(Volume_Graphe(Volume));
}

// Next (+1) or previous (-1) entry; the subtitle cursor is reset even at the ends of the list.
void Changer_Entree(int Pas)
{
    using namespace Module_Player;
    Module_Subtitle::Heure_ST_Suivant = QStringLiteral("Aucun");
    const int cible = Piste_Courante + Pas;
    if (cible < 1 || cible > Module_PlayList::Nombre_Entrees())
        return;
    const Entree_Playlist& e = Entree_Courante();
    if (e.Nb_Streams > 1 || e.Nb_Audios > 0)
        Vider_Menus_Audio(Piste_Courante);
    Piste_Courante = static_cast<int16_t>(cible);
    Lire_Entree_Courante();
}

} // namespace

void Frm_Player_Window::Img_Btn_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    using namespace Module_Player;
    if (Besoin_Media(Index) && !Media_Ouvert())
        return;
    if (Index == 11 && !Choix_Du_Son(Entree_Courante()))
        return;
    Img_Btn(Index).setTop(Haut_Btn[Index] + 1);
}

void Frm_Player_Window::Img_Btn_MouseUp(int16_t Index, int16_t, int16_t, float, float)
{
    using namespace Module_Player;
    Img_Btn(Index).setTop(Haut_Btn[Index]);
    if (Besoin_Media(Index) && !Media_Ouvert())
        return;
    switch (Index) {
    case 0:
        Ouvrir_Medias(*Frm_display);
        break;
    case 1:
        Lancer_Lecture();
        Frm_PlayList->Lst_Playlist.setListIndex(Piste_Courante - 1);
        break;
    case 2:
        Arreter_Lecture();
        break;
    case 3:
        Media_Control.Pause();
        Lecture_En_Cours = false;
        break;
    case 4:
        Basculer_Plein_Ecran(Entree_Courante());
        break;
    case 5:
        Basculer_Sous_Titres(Entree_Courante());
        break;
    case 6:
        Frm_Config->Show();
        break;
    case 7:
        if (Frm_PlayList->Visible())
            Frm_PlayList->Hide();
        else
            Frm_PlayList->Show();
        break;
    case 8:
        Changer_Volume(*this, Entree_Courante(), +1);
        break;
    case 9:
        Changer_Volume(*this, Entree_Courante(), -1);
        break;
    case 10:
        Changer_Entree(+1);
        break;
    case 11:
        if (Choix_Du_Son(Entree_Courante()))
            PopupMenu(Mnu_Popup);
        break;
    case 12:
        Changer_Entree(-1);
        break;
    default:
        break;
    }
}
