// The video window around the video: its size for a video or for a medium without one, centred
// on the screen; full screen, entered and left with the windowed geometry saved and restored;
// and the focus toggle that hides the pointer in full screen.
//
// Full screen is this frameless window given the screen's geometry, not the window manager's
// full-screen state, which would stack it above the subtitle band.
#include "player/Frm_display.h"

#include "platform/runtime/conversions.h"
#include "player/Frm_Player.h"
#include "player/Frm_Rien.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"

namespace {

// Height of the top bar, pixels, and the same in twips.
constexpr int Barre = 20;
constexpr int Barre_Twips = 300;

} // namespace

void Frm_display_Window::Ajuster_Display_Video()
{
    const auto& video = Module_Player::Video_Window;
    const int32_t w = video.Width();
    const int32_t h = video.Height();
    setWidth(forms::ToTwips(w));
    setHeight(forms::ToTwips(h) + Barre_Twips);
    Centrer_Display();
}

void Frm_display_Window::Afficher_Display_Audio()
{
    setWidth(5250);
    setHeight(4200);
    Centrer_Display();
    Montrer_Barre(true);
}

void Frm_display_Window::Montrer_Barre(bool montree)
{
    Img_Haut_G.setVisible(montree);
    Img_Haut_D.setVisible(montree);
    Img_Haut_Centre.setVisible(montree);
}

void Frm_display_Window::Centrer_Display()
{
    setLeft(static_cast<float>((forms::Screen::Width() - Width()) / 2.0));
    setTop(static_cast<float>((forms::Screen::Height() - Height()) / 2.0));
}

void Frm_display_Window::Passer_Plein_Ecran()
{
    const auto& video = Module_Player::Video_Window;
    Montrer_Barre(false);
    Largeur_Video_Sauvee = video.Width();
    Hauteur_Video_Sauvee = video.Height();
    Gauche_Display_Sauvee = Left();
    Haut_Display_Sauve = runtime::ToInt16(Top());

    const double largeur = forms::Screen::Width();
    const double hauteur = forms::Screen::Height();
    Move(0, 0, largeur, hauteur);

    // The screen's width at the video's aspect ratio, 4 pixels shorter, centred vertically.
    const double r = double(Largeur_Video_Sauvee) / double(Hauteur_Video_Sauvee);
    video.Width(runtime::ToInt32(largeur / forms::TwipsPerPixel));
    video.Height(runtime::ToInt32((largeur / r) / forms::TwipsPerPixel - 4));
    const int32_t h = video.Height();
    video.Top(runtime::ToInt32((hauteur / forms::TwipsPerPixel - h) / 2));
    Module_Player::Plein_Ecran = true;
}

// The window goes back where it was, not to the screen's centre.
void Frm_display_Window::Quitter_Plein_Ecran()
{
    const auto& video = Module_Player::Video_Window;
    Montrer_Barre(true);
    video.Top(Barre);
    video.Width(Largeur_Video_Sauvee);
    video.Height(Hauteur_Video_Sauvee);
    Move(Gauche_Display_Sauvee, Haut_Display_Sauve, forms::ToTwips(Largeur_Video_Sauvee),
         forms::ToTwips(Hauteur_Video_Sauvee) + Barre_Twips);
    Module_Player::Plein_Ecran = false;
}

// A medium without video shows the audio layout and keeps full screen on, so the next entry with
// video opens in full screen again.
void Frm_display_Window::Appliquer_Plein_Ecran()
{
    if (!Module_Player::Plein_Ecran)
        return;
    if (Module_Player::Entree_Courante().Video_Presente)
        Passer_Plein_Ecran();
    else
        Afficher_Display_Audio();
}

// In full screen each focus on the picture alternates between a clean picture (pointer hidden,
// keys going to Frm_Rien, playlist window hidden) and the control window brought forward with the
// pointer shown. Without a video on show there is no pointer to hide: nothing happens.
void Frm_display_Window::Form_GotFocus()
{
    using namespace Module_Player;
    if (!Plein_Ecran || !Media_Ouvert() || !Entree_Courante().Video_Presente)
        return;
    if (Curseur_Cache) {
        Video_Window.HideCursor(false);
        Frm_Player->SetFocus();
        Curseur_Cache = false;
    } else {
        Video_Window.HideCursor(true);
        Curseur_Cache = true;
        Frm_Rien->SetFocus();
        Frm_PlayList->Hide();
    }
}
